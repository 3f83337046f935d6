// The pad module's entry point (see pad_port.h).

#include "qt/sdl_pad.h"

extern "C" {

__attribute__((visibility("default"))) verusora::PadPort* verusora_make_pads() {
    if (!verusora::SdlPads::start()) return nullptr;
    return new verusora::SdlPads();
}
}
