/*
 * Drawing helpers over QPainter, and a writer for 24-bit BMP files. The path builders make shapes
 * that shade and flat fill and outline, deriving the tints from one base colour through mix. Most
 * helpers draw straight into the caller's painter; shade puts its state back, while line leaves it
 * without a pen.
 */
#include "paint_kit.hpp"

#include <cmath>
#include <fstream>

namespace media {

// A t of 0 gives a and 1 gives b; outside that range a channel could leave 0..255. Alpha is not
// carried over. Going from 0 to 255 at 0.38 gives 97.
QColor mix(const QColor& a, const QColor& b, double t) {
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

QColor shadow(const QColor& c) {
    return mix(c, QColor(0x30, 0x18, 0x50), 0.38);
}
QColor light(const QColor& c) {
    return mix(c, QColor(0xff, 0xfa, 0xe0), 0.42);
}
QColor outline(const QColor& c) {
    return mix(c, pal::ink, 0.72);
}

QImage canvas(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void crisp(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QPainterPath ellipse(double x, double y, double w, double h) {
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

QPainterPath circle(double cx, double cy, double r) {
    return ellipse(cx - r, cy - r, 2 * r, 2 * r);
}

QPainterPath rect(double x, double y, double w, double h) {
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath poly(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    QPolygonF pg;
    for (const QPointF& q : pts) pg << q;
    path.addPolygon(pg);
    path.closeSubpath();
    return path;
}

// A cosmetic pen stays one device pixel wide however the painter is scaled.
static void stroke(QPainter& p, const QPainterPath& shape, const QColor& c) {
    QPen pen(c, 1);
    pen.setCosmetic(true);
    p.strokePath(shape, pen);
}

// Paints three layers: the shadow tint, the base colour shifted up and left so that shadow shows
// at the lower right, and a small light copy as the highlight.
void shade(QPainter& p, const QPainterPath& shape, const QColor& base, bool line) {
    const QRectF r = shape.boundingRect();
    const double off = std::max(1.0, std::min(r.width(), r.height()) * 0.16);
    p.save();
    // Keeps the shifted layers inside the shape and any clip the caller has set. The outline waits
    // until after restore, or this clip would cut off its outer half.
    p.setClipPath(shape, Qt::IntersectClip);
    p.fillPath(shape, shadow(base));
    p.fillPath(shape.translated(-off, -off), base);
    QTransform t;
    const QPointF h(r.left() + r.width() * 0.3, r.top() + r.height() * 0.28);
    t.translate(h.x(), h.y());
    t.scale(0.38, 0.3);
    // Qt applies the last call first, so the shape shrinks about the point h, which itself stays
    // in place.
    t.translate(-h.x(), -h.y());
    p.fillPath(t.map(shape), light(base));
    p.restore();
    if (line) stroke(p, shape, outline(base));
}

void flat(QPainter& p, const QPainterPath& shape, const QColor& base, bool line) {
    p.fillPath(shape, base);
    if (line) stroke(p, shape, outline(base));
}

void dot(QPainter& p, double x, double y, const QColor& c) {
    // Rounding down puts the dot on a whole unit for negative positions too: -0.5 goes to -1,
    // where a cast would give 0.
    p.fillRect(QRectF(std::floor(x), std::floor(y), 1, 1), c);
}

void line(QPainter& p, double x1, double y1, double x2, double y2, const QColor& c, double w) {
    QPen pen(c, w, Qt::SolidLine, Qt::RoundCap);
    if (w <= 1) pen.setCosmetic(true);
    p.setPen(pen);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.setPen(Qt::NoPen);
}

void twinkle(QPainter& p, double cx, double cy, int r, const QColor& c) {
    for (int i = -r; i <= r; ++i) {
        dot(p, cx + i, cy, i == 0 ? pal::white : c);
        dot(p, cx, cy + i, i == 0 ? pal::white : c);
    }
}

QPainterPath star(double cx, double cy, double r_out, double r_in, double turn) {
    QPolygonF pts;
    // Ten corners 36 degrees apart alternate between the two radii, the first pointing straight up
    // when turn is 0.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + turn + i * M_PI / 5;
        const double r = i % 2 == 0 ? r_out : r_in;
        pts << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(pts);
    path.closeSubpath();
    return path;
}

void glow(QPainter& p, double cx, double cy, double r, const QColor& c, int steps,
          const QColor& bg_in) {
    QColor bg = bg_in;
    // Without a given background, the pixel under the centre is used, read before the first disc
    // covers it. Black serves when the device is not an image or the centre lies outside it.
    if (!bg.isValid()) {
        bg = pal::black;
        if (auto* img = dynamic_cast<QImage*>(p.device())) {
            const QPoint at = p.transform().map(QPointF(cx, cy)).toPoint();
            if (img->rect().contains(at)) bg = img->pixelColor(at);
        }
    }
    // Opaque discs go from largest to smallest, each nearer to c. With 4 steps the radii are r,
    // .75r, .5r and .25r, and the share of c rises from about .29 to .85.
    for (int i = 0; i < steps; ++i) {
        const double t = double(i + 1) / steps;
        const double rr = r * (1.0 - i / double(steps));
        p.fillPath(circle(cx, cy, rr), mix(bg, c, 0.25 + 0.6 * t * t));
    }
}

// A xorshift generator: the same seed repeats the same sequence, and a state of 0 would yield 0
// for ever.
uint32_t Rng::next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

static void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}
static void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

bool write_bmp(const QImage& src, const std::string& path) {
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    const uint32_t w = img.width(), h = img.height();
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    const uint32_t row = (w * 3 + 3) & ~3u;
    std::vector<uint8_t> b;
    b.reserve(54 + row * h);
    b.push_back('B');
    b.push_back('M');
    put32(b, 54 + row * h);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, row * h);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    // A positive height in the header means the rows are stored bottom first, with each pixel as
    // blue, green, red.
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (uint32_t x = 0; x < w; ++x) {
            b.push_back(qBlue(line[x]));
            b.push_back(qGreen(line[x]));
            b.push_back(qRed(line[x]));
        }
        for (uint32_t pad = w * 3; pad < row; ++pad) b.push_back(0);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

} // namespace media
