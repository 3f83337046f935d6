#pragma once
// What of a window to paint again: each control as it was last painted, against now. A control
// that changed (its version, place, reach, pressed look, list scroll, or whether it is hidden),
// came or went has its old and its new reach painted again, with all that lies there; a change
// in the order of what is painted repaints the whole window.

#include "shell/form/control.h"
#include "web/rect.h"

#include <cstdint>
#include <unordered_set>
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

// The parts to paint again: what changed, and what is painted now and was not, or the other
// way; `whole` comes back true when the order of what both paint changed.
inline std::vector<Rect> changed_parts(const std::vector<Painted>& before,
                                       const std::vector<Painted>& now, bool& whole) {
    std::unordered_set<const Control*> in_before, in_now;
    for (const Painted& p : before) in_before.insert(p.c);
    for (const Painted& p : now) in_now.insert(p.c);
    std::vector<Rect> parts;
    auto add = [&parts](const Rect& r) {
        if (!r.empty()) parts.push_back(r);
    };
    std::size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
        if (i < before.size() && j < now.size() && before[i].c == now[j].c) {
            if (!same_look(before[i], now[j])) add(before[i].touched), add(now[j].touched);
            ++i, ++j;
        } else if (i < before.size() && !in_now.count(before[i].c)) {
            add(before[i++].touched);
        } else if (j < now.size() && !in_before.count(now[j].c)) {
            add(now[j++].touched);
        } else {
            whole = true;
            return {};
        }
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
