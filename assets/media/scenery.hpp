// Landscape pieces for the larger pictures: skies, stars, moons, hills, towers, houses, trees.
#pragma once

#include "paint_kit.hpp"

namespace media {

// Vertical gradient in bands of `band` pixels, so skies keep a stepped pixel-art look.
void sky(QPainter& p, const QRect& area, const QColor& top, const QColor& bottom, int band = 4);
void stars(QPainter& p, const QRect& area, uint32_t seed, int count, bool big = true);
void moon(QPainter& p, double cx, double cy, double r, const QColor& c = pal::yellow);
// A ridge of hills across `area` from `base` upwards with seeded bumps.
void hills(QPainter& p, const QRect& area, double base, double height, uint32_t seed,
           const QColor& c);
void tower(QPainter& p, double cx, double base, double w, double h, const QColor& stone,
           const QColor& roof);
void house(QPainter& p, double x, double base, double w, double h, const QColor& wall,
           const QColor& roof, bool lit);
void tree(QPainter& p, double x, double base, double size, const QColor& leaves);
// A window-like frame around a picture: gold moulding with an inner dark line.
void frame(QPainter& p, const QRect& area, int thickness, const QColor& c = pal::gold);

} // namespace media
