/*
 * Places one chibi drawing in two ways through the painter's transform: enlarged so that a square
 * picture crops it, or scaled to stand on a given point.
 */
#include "portrait.hpp"

#include "scenery.hpp"

namespace media {

Chibi hero_look() {
    Chibi c;
    c.cloth = pal::blue;
    c.cloth2 = pal::white;
    c.hair = pal::brown;
    c.hair_style = Hair::spiky;
    c.body = Body::coat;
    c.back = Back::cape;
    c.accent = pal::red;
    c.held = Held::sword;
    c.snake = true;
    return c;
}

QImage portrait(const Chibi& c, int size, const QColor& top, const QColor& bottom, uint32_t seed) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    crisp(p);
    p.setPen(Qt::NoPen);
    sky(p, QRect(0, 0, size, size), top, bottom, std::max(2, size / 24));
    stars(p, QRect(0, 0, size, size / 2), seed, size / 6, size >= 96);
    const double s = size / 40.0;
    p.translate(size / 2.0, size * 0.46);
    p.scale(s, s);
    // At size 128 the scale is 3.2, and figure point (32, 22) lands at (64, 58.88).
    p.translate(-32, -22);
    Chibi bust = c;
    bust.held = Held::none;
    bust.cat_friend = false;
    draw_chibi(p, bust);
    return img;
}

void figure_at(QPainter& p, const Chibi& c, double x, double y, double h) {
    p.save();
    // Takes the figure as 62 units tall with its feet at (32, 60).
    const double s = h / 62.0;
    p.translate(x, y);
    p.scale(s, s);
    p.translate(-32, -60);
    draw_chibi(p, c);
    p.restore();
}

} // namespace media
