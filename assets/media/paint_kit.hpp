// Small helpers for the game's pixel art: a shared palette, shaded shapes and BMP output.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <string>
#include <vector>

namespace media {

// The palette every picture draws from, so all art reads as one set.
namespace pal {
inline const QColor ink{0x1a, 0x10, 0x2a};
inline const QColor night{0x14, 0x12, 0x38};
inline const QColor deep{0x24, 0x22, 0x5c};
inline const QColor blue{0x3a, 0x6e, 0xd8};
inline const QColor sky{0x7c, 0xc4, 0xf4};
inline const QColor ice{0xd0, 0xf0, 0xff};
inline const QColor teal{0x2a, 0xa8, 0x9c};
inline const QColor green{0x4c, 0xb8, 0x48};
inline const QColor leaf{0x9c, 0xdc, 0x5a};
inline const QColor moss{0x3a, 0x6a, 0x34};
inline const QColor yellow{0xff, 0xd8, 0x4a};
inline const QColor gold{0xe8, 0xa8, 0x28};
inline const QColor orange{0xf0, 0x80, 0x30};
inline const QColor red{0xd8, 0x34, 0x3c};
inline const QColor wine{0x8c, 0x1c, 0x3c};
inline const QColor pink{0xf8, 0x98, 0xc0};
inline const QColor rose{0xe0, 0x50, 0x8c};
inline const QColor violet{0x8c, 0x50, 0xd0};
inline const QColor lilac{0xc0, 0x9c, 0xf0};
inline const QColor brown{0x8a, 0x58, 0x34};
inline const QColor tan{0xd8, 0xa8, 0x70};
inline const QColor skin{0xfc, 0xd4, 0xb0};
inline const QColor skin2{0xd8, 0x9c, 0x70};
inline const QColor white{0xf8, 0xf4, 0xf0};
inline const QColor grey{0x98, 0x98, 0xa8};
inline const QColor steel{0x68, 0x70, 0x88};
inline const QColor dark{0x40, 0x3c, 0x50};
inline const QColor black{0, 0, 0};
} // namespace pal

QColor mix(const QColor& a, const QColor& b, double t);
// Shadows lean towards violet and lights towards warm cream, as in hand-shaded pixel art.
QColor shadow(const QColor& c);
QColor light(const QColor& c);
QColor outline(const QColor& c);

// A 64 x 64 (or any size) canvas with anti-aliasing off, so edges stay crisp pixels.
QImage canvas(int w, int h, const QColor& fill = pal::black);
void crisp(QPainter& p);

QPainterPath ellipse(double x, double y, double w, double h);
QPainterPath circle(double cx, double cy, double r);
QPainterPath rect(double x, double y, double w, double h);
QPainterPath poly(std::initializer_list<QPointF> pts);

// Fills a shape in three tones (shadow crescent bottom right, highlight top left) and outlines it.
void shade(QPainter& p, const QPainterPath& shape, const QColor& base, bool line = true);
// A flat fill with an outline of its own darker tone.
void flat(QPainter& p, const QPainterPath& shape, const QColor& base, bool line = true);
void dot(QPainter& p, double x, double y, const QColor& c);
void line(QPainter& p, double x1, double y1, double x2, double y2, const QColor& c, double w = 1);
// A four-pointed twinkle of size r.
void twinkle(QPainter& p, double cx, double cy, int r, const QColor& c);
// A five-pointed star polygon.
QPainterPath star(double cx, double cy, double r_out, double r_in, double turn = 0);
// A soft round glow (concentric rings stepping down to the background); without `bg` the
// background is taken from the picture under the glow's centre.
void glow(QPainter& p, double cx, double cy, double r, const QColor& c, int steps = 5,
          const QColor& bg = QColor());

// Deterministic small random source for seeded variation.
class Rng {
  public:
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    uint32_t next();
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }
    double unit() { return (next() & 0xffffff) / double(0x1000000); }

  private:
    uint32_t s_;
};

// Writes the image as an uncompressed 24-bit bottom-up BMP; false on an I/O failure.
bool write_bmp(const QImage& img, const std::string& path);

} // namespace media
