/*
 * Paints landscape elements through the caller's QPainter, deriving light and shadow from the
 * colours passed in. Scattered detail comes from an Rng created inside the call, so equal
 * arguments repeat the same picture. Vertical positions grow downwards, so structures rise by
 * subtracting heights from a base line.
 */
#include "scenery.hpp"

#include <cmath>

namespace media {

// band must be positive for the loop to advance. The last strip is cut to the area: with height 5
// and band 2 the strips are 2, 2 and 1 pixels high.
void sky(QPainter& p, const QRect& a, const QColor& top, const QColor& bottom, int band) {
    for (int y = a.top(); y <= a.bottom(); y += band) {
        const double t = double(y - a.top()) / std::max(1, a.height() - 1);
        p.fillRect(QRect(a.left(), y, a.width(), std::min(band, a.bottom() - y + 1)),
                   mix(top, bottom, t));
    }
}

void stars(QPainter& p, const QRect& a, uint32_t seed, int count, bool big) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const int x = a.left() + rng.below(a.width()), y = a.top() + rng.below(a.height());
        const int kind = rng.below(12);
        if (big && kind == 0)
            twinkle(p, x, y, 2, pal::yellow);
        else if (big && kind == 1)
            twinkle(p, x, y, 1, pal::ice);
        else
            dot(p, x, y, mix(pal::lilac, pal::white, rng.unit()));
    }
}

void moon(QPainter& p, double cx, double cy, double r, const QColor& c) {
    glow(p, cx, cy, r * 1.7, mix(pal::night, c, 0.35), 5);
    shade(p, circle(cx, cy, r), c, false);
    // The position is the seed, so a moon redrawn in place keeps its craters; cx * 7 + cy must not
    // be negative for this conversion.
    Rng rng(static_cast<uint32_t>(cx * 7 + cy));
    for (int i = 0; i < 5; ++i) {
        const double a = rng.unit() * 6.28, d = rng.unit() * r * 0.6;
        p.fillPath(
            circle(cx + d * std::cos(a), cy + d * std::sin(a), r * (0.08 + rng.unit() * 0.1)),
            shadow(c));
    }
}

void hills(QPainter& p, const QRect& a, double base, double height, uint32_t seed,
           const QColor& c) {
    Rng rng(seed);
    QPolygonF pts;
    pts << QPointF(a.left(), a.bottom() + 1);
    const double f1 = 0.01 + rng.unit() * 0.02, f2 = 0.03 + rng.unit() * 0.03;
    const double ph = rng.unit() * 6;
    for (int x = a.left(); x <= a.right() + 1; x += 2) {
        // The two waves swing the factor between 0.15 and 1.05, so base 78 and height 10 keep the
        // ridge between 67.5 and 76.5.
        const double y =
            base - height * (0.6 + 0.3 * std::sin(x * f1 + ph) + 0.15 * std::sin(x * f2));
        pts << QPointF(x, y);
    }
    pts << QPointF(a.right() + 1, a.bottom() + 1);
    QPainterPath path;
    path.addPolygon(pts);
    path.closeSubpath();
    shade(p, path, c, true);
}

void tower(QPainter& p, double cx, double base, double w, double h, const QColor& stone,
           const QColor& roof) {
    const double top = base - h;
    shade(
        p,
        poly({{cx - w / 2, base}, {cx - w * 0.38, top}, {cx + w * 0.38, top}, {cx + w / 2, base}}),
        stone);
    for (double y = top + 6; y < base - 2; y += 7) {
        p.fillRect(QRectF(cx - w * 0.42, y, w * 0.84, 1), shadow(stone));
    }
    // With base 80 and h 40, top is 40 and windows start at 50, 58 and 66; a tower 22 high or less
    // gets none.
    for (double y = top + 10; y < base - 12; y += h / 5) {
        p.fillRect(QRectF(cx - 1.5, y, 3, 5), pal::yellow);
    }
    shade(p, rect(cx - w * 0.5, top - 4, w, 5), stone);
    shade(p, poly({{cx - w * 0.5, top - 4}, {cx, top - 4 - w * 1.1}, {cx + w * 0.5, top - 4}}),
          roof);
    line(p, cx, top - 4 - w * 1.1, cx, top - 10 - w * 1.1, pal::gold);
    dot(p, cx, top - 11 - w * 1.1, pal::yellow);
}

void house(QPainter& p, double x, double base, double w, double h, const QColor& wall,
           const QColor& roof, bool lit) {
    shade(p, rect(x, base - h, w, h), wall);
    shade(p, poly({{x - 2, base - h}, {x + w / 2, base - h - w * 0.55}, {x + w + 2, base - h}}),
          roof);
    flat(p, rect(x + w * 0.4, base - h * 0.5, w * 0.22, h * 0.5), outline(wall));
    if (lit) {
        p.fillRect(QRectF(x + w * 0.12, base - h * 0.75, w * 0.2, h * 0.25), pal::yellow);
        p.fillRect(QRectF(x + w * 0.7, base - h * 0.75, w * 0.2, h * 0.25), pal::yellow);
    }
}

void tree(QPainter& p, double x, double base, double s, const QColor& leaves) {
    shade(p, rect(x - s * 0.12, base - s * 0.5, s * 0.24, s * 0.5), pal::brown);
    shade(p, circle(x, base - s * 0.75, s * 0.42), leaves);
}

void frame(QPainter& p, const QRect& a, int t, const QColor& c) {
    for (int i = 0; i < t; ++i) {
        // The lightest line lies near 0.35 of the thickness, with darker ones to both sides: for t
        // = 4 the first three blends are about 0.49, 0.02 and 0.44, and the last line is ink.
        const double k = double(i) / std::max(1, t - 1);
        const QColor col =
            i == t - 1 ? pal::ink : mix(light(c), shadow(c), std::fabs(k - 0.35) * 1.4);
        QPen pen(col, 1);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
        // extra 1 on the right and bottom.
        p.drawRect(a.adjusted(i, i, -i - 1, -i - 1));
    }
    p.setPen(Qt::NoPen);
}

} // namespace media
