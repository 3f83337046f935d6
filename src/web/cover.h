#pragma once
// What an opaque control painted later hides of one painted before it, on a canvas of `scale`
// device pixels to a window pixel. The canvas blends an edge that falls inside a device pixel
// with what lies under it, so only the pixels a cover paints whole count, and every pixel the
// earlier control may touch must be one of them: then leaving it out changes no pixel.

#include "web/rect.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace verusora::web {

namespace cover_detail {

// The canvas maps a window pixel to the device in single precision; a product within this of a
// whole pixel may be taken either way, so it counts against hiding.
constexpr float near_grid = 1e-3f;

inline float device(int v, double scale) {
    return static_cast<float>(v) * static_cast<float>(scale);
}
inline bool on_grid(float v) {
    return v == std::floor(v);
}

// Along one axis: the device pixels from `c0` to `c1` painted whole take in those from `t0` to
// `t1` touched at all.
inline bool spans(int c0, int c1, int t0, int t1, double scale) {
    const float a = device(c0, scale), b = device(c1, scale);
    const float p = device(t0, scale), q = device(t1, scale);
    const float whole_from = on_grid(a) ? a : std::ceil(a + near_grid);
    const float whole_to = on_grid(b) ? b : std::floor(b - near_grid);
    const float touched_from = on_grid(p) ? p : std::floor(p - near_grid);
    const float touched_to = on_grid(q) ? q : std::ceil(q + near_grid);
    return whole_from <= touched_from && touched_to <= whole_to;
}

} // namespace cover_detail

inline bool hides(const Rect& cover, const Rect& touched, double scale) {
    if (cover.empty() || touched.empty() || !(scale > 0)) return false;
    return cover_detail::spans(cover.x, cover.x + cover.w, touched.x, touched.x + touched.w,
                               scale) &&
           cover_detail::spans(cover.y, cover.y + cover.h, touched.y, touched.y + touched.h, scale);
}

// Of draws in painting order (what each may touch; what each paints whole and opaque, empty
// when it is not opaque), the ones a later draw hides.
inline std::vector<bool> hidden_by_later(const std::vector<Rect>& touched,
                                         const std::vector<Rect>& covers, double scale) {
    std::vector<bool> hidden(touched.size(), false);
    std::vector<Rect> later;
    for (std::size_t i = touched.size(); i-- > 0;) {
        for (const Rect& c : later)
            if (hides(c, touched[i], scale)) {
                hidden[i] = true;
                break;
            }
        // A hidden cover lies inside one that hides it: it would hide nothing more.
        if (!hidden[i] && !covers[i].empty()) later.push_back(covers[i]);
    }
    return hidden;
}

} // namespace verusora::web
