#pragma once
// The whole window at a whole-number zoom: places, sizes and fonts scaled, pictures drawn
// with nearest-neighbour pixels. The model always keeps the design's 1x figures.

#include <QFont>
#include <QRect>
#include <QSize>

namespace verusora {

inline constexpr int zoom_min = 1, zoom_max = 4;

inline QRect zoomed(const QRect& r, int z) {
    return {r.x() * z, r.y() * z, r.width() * z, r.height() * z};
}

inline QFont zoomed(QFont f, int z) {
    if (z > 1 && f.pixelSize() > 0) f.setPixelSize(f.pixelSize() * z);
    return f;
}

// The largest zoom whose window fits in 80% of the screen's available width and height.
int fitting_zoom(QSize window, QSize available);

} // namespace verusora
