#pragma once
// What of a window to paint again: each control as it was last painted, against now. A control
// that changed (its version, place, reach, pressed look, list scroll, or whether it is hidden)
// has both its old and its new reach painted again, with all that lies there; a change in
// what is painted at all, or in its order, repaints the whole window.

#include "shell/form/control.h"
#include "web/rect.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace verusora::web {

struct Painted {
    const Control* c = nullptr;
    uint64_t version = 0;
    Rect touched, area;
    int list_top = 0;
    bool pressed = false;
    bool hidden = false;
};

inline bool same_look(const Painted& a, const Painted& b) {
    auto same = [](const Rect& p, const Rect& q) {
        return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
    };
    return a.c == b.c && a.version == b.version && same(a.touched, b.touched) &&
           same(a.area, b.area) && a.list_top == b.list_top && a.pressed == b.pressed &&
           a.hidden == b.hidden;
}

inline bool overlap(const Rect& a, const Rect& b) {
    return !intersect(a, b).empty();
}

// The parts to paint again; `whole` comes back true when what is painted, or its order,
// changed and everything is to be painted.
inline std::vector<Rect> changed_parts(const std::vector<Painted>& before,
                                       const std::vector<Painted>& now, bool& whole) {
    std::vector<Rect> parts;
    if (before.size() != now.size()) {
        whole = true;
        return parts;
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (before[i].c != now[i].c) {
            whole = true;
            return {};
        }
        if (same_look(before[i], now[i])) continue;
        for (const Rect& r : {before[i].touched, now[i].touched})
            if (!r.empty()) parts.push_back(r);
    }
    return parts;
}

// Overlapping parts become one, until none overlaps another.
inline void merge_parts(std::vector<Rect>& parts) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < parts.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < parts.size() && !merged; ++j)
                if (overlap(parts[i], parts[j])) {
                    parts[i] = bounding(parts[i], parts[j]);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
}

} // namespace verusora::web
