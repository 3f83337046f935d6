/*
 * Chooses zooms and positions by integer sums, apart from the fractional full-screen scale. The
 * zoom searches start at zoom_max and step down to the first that fits, and the placing functions
 * work on the outer rectangle, frame included, then give back the inner corner.
 */
#include "front/zoom_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace verusora {
namespace {

bool fits(Extent window, int z, Extent extra, Extent room) {
    return int64_t{window.width} * z + extra.width <= room.width &&
           int64_t{window.height} * z + extra.height <= room.height;
}

// A span of LENGTH starting at AT, moved into FROM..FROM+ROOM; at FROM when it is longer.
int kept_in(int at, int length, int from, int room) {
    // The outer max wins over the min: a length of 900 in a room of 800 from 0 gives min(at,
    // -100), then 0, so the near edge stays in view.
    return std::max(from, std::min(at, from + room - length));
}

} // namespace

int first_zoom(Extent window, Extent available) {
    // 80% of the area: the window times five within the area times four.
    const Extent room{available.width * 4, available.height * 4};
    // A 640x480 window on 1920x1200 gives a room of 7680x4800; zoom 3 needs 9600x7200, zoom 2
    // needs 6400x4800 and fits. The frame is left out here, and zoom_min is returned even when it
    // does not fit.
    int z = zoom_max;
    while (z > zoom_min && !fits(window, z * 5, {}, room)) --z;
    return z;
}

int largest_zoom(Extent window, Frame frame, Extent available) {
    const Extent extra{frame.left + frame.right, frame.top + frame.bottom};
    int z = zoom_max;
    while (z > zoom_min && !fits(window, z, extra, available)) --z;
    return z;
}

int capped_zoom(int wanted, Extent window, Frame frame, Extent available) {
    return std::clamp(wanted, zoom_min, largest_zoom(window, frame, available));
}

int stepped_zoom(int now, int step, int largest) {
    if (step == 0) return zoom_min;
    // std::clamp needs its upper bound no lower than its lower one, hence the max on `largest`.
    return std::clamp(now + (step > 0 ? 1 : -1), zoom_min, std::max(largest, zoom_min));
}

Spot kept_on(Area window, Frame frame, Area available) {
    const int outer_w = window.width + frame.left + frame.right;
    const int outer_h = window.height + frame.top + frame.bottom;
    const int x = kept_in(window.x - frame.left, outer_w, available.x, available.width);
    const int y = kept_in(window.y - frame.top, outer_h, available.y, available.height);
    return {x + frame.left, y + frame.top};
}

Spot centred_on(Extent window, Frame frame, Area available) {
    const int outer_w = window.width + frame.left + frame.right;
    const int outer_h = window.height + frame.top + frame.bottom;
    const Area at{available.x + (available.width - outer_w) / 2 + frame.left,
                  available.y + (available.height - outer_h) / 2 + frame.top, window.width,
                  window.height};
    // A window larger than the area gets a negative offset from the centring; this brings its top
    // left corner back.
    return kept_on(at, frame, available);
}

FullScreenFit full_screen_fit(Extent window, Extent screen) {
    FullScreenFit fit;
    if (window.width <= 0 || window.height <= 0 || screen.width <= 0 || screen.height <= 0)
        return fit;
    // Whole division gives 0 when the window is larger than the screen either way, which leads to
    // the fractional branch.
    const int whole = std::min(screen.width / window.width, screen.height / window.height);
    const int64_t screen_area = int64_t{screen.width} * screen.height;
    const int64_t used = int64_t{window.width} * whole * window.height * whole;
    Extent shown{};
    // For 640x480 on 1920x1080, `whole` is 2 and covers 1228800 of 2073600 pixels; the 844800 left
    // over are more than a quarter, so the scale becomes 2.25 and the picture 1440x1080 at x 240.
    if (whole >= 1 && (screen_area - used) * 4 <= screen_area) {
        fit.scale = whole;
        shown = {window.width * whole, window.height * whole};
    } else {
        fit.scale = std::min(static_cast<double>(screen.width) / window.width,
                             static_cast<double>(screen.height) / window.height);
        shown = {std::min(screen.width, static_cast<int>(std::lround(window.width * fit.scale))),
                 std::min(screen.height, static_cast<int>(std::lround(window.height * fit.scale)))};
    }
    fit.picture = {(screen.width - shown.width) / 2, (screen.height - shown.height) / 2,
                   shown.width, shown.height};
    return fit;
}

} // namespace verusora
