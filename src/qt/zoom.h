#pragma once
// The whole window at a zoom: places, sizes and fonts scaled, pictures drawn sharp. The
// model always keeps the design's 1x figures. A window zooms by whole numbers; full screen
// may take a fractional scale, with the window model set in from the screen's corner.

#include "front/zoom_choice.h"

#include <QFont>
#include <QRect>
#include <QSize>

#include <cmath>

class QWidget;

namespace verusora {

struct ViewScale {
    double factor = 1;
    QPoint origin; // where the design's 0, 0 lies in the window
    bool operator==(const ViewScale&) const = default;
    bool whole() const { return factor == std::floor(factor); }
};

inline int zoomed(int v, double z) {
    return static_cast<int>(std::lround(v * z));
}

// Edges are scaled, not sizes, so that neighbours stay neighbours at a fractional scale.
inline QRect zoomed(const QRect& r, double z) {
    const int left = zoomed(r.x(), z), top = zoomed(r.y(), z);
    return {left, top, zoomed(r.x() + r.width(), z) - left, zoomed(r.y() + r.height(), z) - top};
}

inline QFont zoomed(QFont f, double z) {
    if (z != 1 && f.pixelSize() > 0) f.setPixelSize(std::max(1, zoomed(f.pixelSize(), z)));
    if (z != 1 && f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * z);
    return f;
}

// The application's own font (boxes, the settings window) at the window's zoom.
QFont zoomed_ui_font(double z);

inline Extent extent(QSize s) {
    return {s.width(), s.height()};
}
inline Area area(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}
// The frame the window manager gives a top-level widget; before its first show, a guess.
Frame frame_of(const QWidget& w);

} // namespace verusora
