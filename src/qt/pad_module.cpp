// The pad module's entry points (see pad_port.h).

#include "qt/sdl_pad.h"

extern "C" {

__attribute__((visibility("default"))) verusora::PadPort* verusora_make_pads() {
    return verusora::SdlPads::start() ? new verusora::SdlPads() : nullptr;
}

__attribute__((visibility("default"))) void verusora_end_pad_thread() {
    SDL_TLSCleanup();
}
}
