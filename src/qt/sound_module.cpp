// The sound module's entry points (see sound_port.h).

#include "qt/sdl_sound.h"

extern "C" {

// Default visibility and C linkage keep the plain name findable in the module.
__attribute__((visibility("default"))) bool verusora_open_sound_device() {
    return verusora::SdlSound::open_device();
}

__attribute__((visibility("default"))) void verusora_close_sound_device() {
    verusora::SdlSound::close_device();
}

__attribute__((visibility("default"))) void verusora_end_sound_thread() {
    verusora::SdlSound::end_thread();
}

// Ownership passes to the caller, who can delete the object through SoundPort's virtual
// destructor.
__attribute__((visibility("default"))) verusora::SoundPort* verusora_make_sound(bool open) {
    return new verusora::SdlSound(open);
}
}
