// Head-and-shoulders portraits built from the chibi figures, and the looks of the story's cast.
#pragma once

#include "chibi.hpp"

namespace media {

// The hero as the story and the ending pictures show them.
Chibi hero_look();
// Paints a size x size portrait of `c` before a two-colour sky with a few stars.
QImage portrait(const Chibi& c, int size, const QColor& top, const QColor& bottom, uint32_t seed);
// Draws a small full figure of `c` with its feet at (x, y), `h` pixels tall.
void figure_at(QPainter& p, const Chibi& c, double x, double y, double h);

} // namespace media
