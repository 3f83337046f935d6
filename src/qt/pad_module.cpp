// The pad module's entry point (see pad_port.h).

#include "qt/sdl_pad.h"

extern "C" {

// Called on a worker thread that ends right after: its share of SDL's thread data goes too.
__attribute__((visibility("default"))) verusora::PadPort* verusora_make_pads() {
    verusora::PadPort* pads = verusora::SdlPads::start() ? new verusora::SdlPads() : nullptr;
    SDL_TLSCleanup();
    return pads;
}
}
