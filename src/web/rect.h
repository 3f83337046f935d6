#pragma once
// A place in a window, in the window's own pixels.

#include <algorithm>

namespace verusora::web {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
};

inline Rect intersect(const Rect& a, const Rect& b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const int r = std::min(a.x + a.w, b.x + b.w), d = std::min(a.y + a.h, b.y + b.h);
    return {x, y, std::max(0, r - x), std::max(0, d - y)};
}

// The smallest place holding both (an empty one adds nothing).
inline Rect bounding(const Rect& a, const Rect& b) {
    if (b.empty()) return a;
    if (a.empty()) return b;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    const int r = std::max(a.x + a.w, b.x + b.w), d = std::max(a.y + a.h, b.y + b.h);
    return {x, y, r - x, d - y};
}

inline Rect grown(const Rect& a, int by) {
    return {a.x - by, a.y - by, a.w + 2 * by, a.h + 2 * by};
}

} // namespace verusora::web
