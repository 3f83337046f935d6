#pragma once
// The game's one way to hand the browser its turn: the page runs on (paints, input, timers)
// for `ms` milliseconds and the game goes on where it stood.

#ifdef VERUSORA_WEB_JSPI
extern "C" void page_sleep(unsigned ms); // suspends the game's stack until the page wakes it
#else
#include <emscripten.h>
#endif

namespace verusora::web {

inline void page_wait(unsigned ms) {
#ifdef VERUSORA_WEB_JSPI
    page_sleep(ms);
#else
    emscripten_sleep(ms);
#endif
}

} // namespace verusora::web
