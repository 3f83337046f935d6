/*
 * Turns one page_poll call into a PageEvent, copying the numbers and text out of its local buffers
 * only when an event was waiting.
 */
#include "web/page_event.h"

#include "web/page_bridge.h"

#include <array>

namespace verusora::web {

PageEvent poll_page_event() {
    std::array<int, 5> ints{};
    std::array<char, 4096> text{};
    PageEvent e;
    e.type = static_cast<PageEventType>(page_poll(ints.data(), text.data(), text.size()));
    if (e.type == PageEventType::none) return e;
    e.a = ints[0], e.x = ints[1], e.y = ints[2], e.button = ints[3], e.mods = ints[4];
    e.text = text.data();
    return e;
}

} // namespace verusora::web
