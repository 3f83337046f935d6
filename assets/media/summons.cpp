// Pictures of summoned allies of the foes (人魂 and the five holy warriors) and the defeat
// picture that zooms over a fallen foe.
#include "beasts.hpp"
#include "picture_set.hpp"

#include <cmath>

namespace media {

namespace {

// Shared layering for the allies: backdrop, a halo darkened towards black, then the figure, so
// whatever fig paints ends up on top. fig is called only before this returns, so callers may pass
// a temporary.
QImage summoned(uint32_t seed, const QColor& halo, const std::function<void(QPainter&)>& fig) {
    QImage img = canvas(64, 64);
    QPainter p(&img);
    backdrop(p, seed);
    glow(p, 32, 34, 30, mix(pal::black, halo, 0.45), 4);
    fig(p);
    return img;
}

QImage ghost() {
    return summoned(601, pal::sky, [](QPainter& p) {
        QPainterPath flame = poly({{32, 4},
                                   {38, 14},
                                   {46, 26},
                                   {48, 38},
                                   {44, 48},
                                   {32, 54},
                                   {20, 48},
                                   {16, 38},
                                   {20, 26},
                                   {28, 16}});
        shade(p, flame, pal::sky);
        shade(p, ellipse(22, 28, 20, 22), pal::ice);
        draw_face(p, 32, 38, 4, Eyes::sad, Mouth::flat, pal::blue, false);
        for (int i = 0; i < 4; ++i) twinkle(p, 10 + i * 14, 56 - (i % 2) * 8, 1, pal::sky);
    });
}

// A common armoured look with a cape and no hair. It is returned by value, so a caller can change
// fields before drawing, as sei2 and sei3 do.
Chibi warrior(QColor cloth, QColor accent, Hat hat, Held held) {
    Chibi c;
    c.cloth = cloth;
    c.accent = accent;
    c.cloth2 = pal::white;
    c.hat = hat;
    c.hair_style = Hair::none;
    c.body = Body::armor;
    c.held = held;
    c.back = Back::cape;
    return c;
}

// Unlike the allies, this calls for no backdrop or halo. It is painted from back to front: shadow,
// gravestone, cross, grass, flower, soul.
QImage defeat() {
    QImage img = canvas(64, 64);
    QPainter p(&img);
    crisp(p);
    p.setPen(Qt::NoPen);
    p.fillPath(ellipse(10, 52, 44, 10), QColor(0x24, 0x30, 0x24));
    shade(p, poly({{18, 58}, {18, 28}, {22, 20}, {32, 16}, {42, 20}, {46, 28}, {46, 58}}),
          pal::grey);
    flat(p, rect(30, 26, 4, 20), pal::steel, false);
    flat(p, rect(24, 31, 16, 4), pal::steel, false);
    // The tufts lie across the stone's bottom edge at y 58 and hide where it meets the ground, so
    // they must follow it.
    for (int i = 0; i < 5; ++i) shade(p, ellipse(10 + i * 10, 54 + (i % 2), 8, 6), pal::green);
    shade(p, ellipse(46, 50, 8, 8), pal::pink, false);
    dot(p, 49, 53, pal::yellow);
    // The little soul leaving for the stars.
    shade(p, circle(52, 12, 5), pal::ice);
    dot(p, 50, 12, pal::ink);
    dot(p, 53, 12, pal::ink);
    // The trail runs from the soul down and left to (42, 24), on the stone's shoulder.
    for (int i = 0; i < 4; ++i) dot(p, 48 - i * 2, 18 + i * 2, pal::sky);
    return img;
}

} // namespace

// Each entry pairs a name and size with a function that paints the picture when called. The size
// repeats the 64 x 64 canvas of the painters, so both must change together. The lambdas capture
// nothing and so stay valid after this returns.
void add_summon_pictures(PictureSet& set) {
    set.push_back({"ghost", 64, 64, ghost});
    set.push_back({"sei1", 64, 64, [] { // 月光: moonlight knight
                       return summoned(611, pal::yellow, [](QPainter& p) {
                           draw_chibi(p, warrior(pal::ice, pal::yellow, Hat::helmet, Held::sword));
                           // Cutting out a smaller disc shifted right and up leaves a crescent
                           // that is thickest at the lower left.
                           shade(p, circle(10, 10, 7).subtracted(circle(13, 8, 6)), pal::yellow,
                                 false);
                       });
                   }});
    set.push_back({"sei2", 64, 64, [] { // 魔王: a demon king turned holy
                       return summoned(612, pal::violet, [](QPainter& p) {
                           Chibi c = warrior(pal::violet, pal::gold, Hat::horns, Held::big_sword);
                           c.skin = pal::lilac;
                           c.eyes = Eyes::angry;
                           draw_chibi(p, c);
                           // Painted after the figure, so the ring covers it where they meet; its
                           // centre is (32, 2) and its top edge runs one pixel off the picture.
                           QPainterPath ring =
                               ellipse(22, -1, 20, 6).subtracted(ellipse(25, 1, 14, 2));
                           flat(p, ring, pal::yellow);
                       });
                   }});
    set.push_back({"sei3", 64, 64, [] { // 滅びの人: the quiet one of ruin
                       return summoned(613, pal::grey, [](QPainter& p) {
                           Chibi c = warrior(pal::dark, pal::grey, Hat::hood, Held::staff);
                           // Replaces the armour and, below, drops the cape that warrior() sets.
                           c.body = Body::robe;
                           c.cloth2 = pal::grey;
                           c.skin = pal::grey;
                           c.eyes = Eyes::closed;
                           c.back = Back::none;
                           draw_chibi(p, c);
                       });
                   }});
    set.push_back({"sei4", 64, 64, [] { // 祖国: the banner bearer
                       return summoned(614, pal::red, [](QPainter& p) {
                           draw_chibi(p, warrior(pal::red, pal::gold, Hat::helmet, Held::shield));
                           line(p, 48, 8, 48, 60, pal::brown, 2);
                           shade(p, poly({{49, 8}, {62, 12}, {49, 18}}), pal::gold);
                       });
                   }});
    set.push_back({"sei5", 64, 64, [] { // グーグーチャイルド
                       return summoned(615, pal::pink, [](QPainter& p) {
                           p.save();
                           // Shrinks about (32, 62): that point stays put, while y 2 moves to 62 -
                           // 60 * 0.8 = 14.
                           p.translate(32, 62);
                           p.scale(0.8, 0.8);
                           p.translate(-32, -62);
                           draw_sheep(p, pal::white, pal::pink);
                           p.restore();
                       });
                   }});
    set.push_back({"char-1", 64, 64, defeat});
}

} // namespace media
