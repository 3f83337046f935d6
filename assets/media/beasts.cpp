/*
 * Paints the non-human figures by laying shapes over one another from back to front, so the order
 * of the calls decides what hides what. Coordinates are fixed numbers in the 64 x 64 frame, and a
 * caller moves or scales a figure through the painter's transform. Flags and moods choose variants
 * of a figure, while the colours mostly come from the caller. Some creatures borrow draw_face, and
 * the minecart borrows a whole rider from draw_chibi. Nothing is kept between calls apart from the
 * painter's own settings.
 */
#include "beasts.hpp"

#include <cmath>

namespace media {

// Leaves the painter crisp and without a pen for whatever is drawn next. The shadow is centred on
// x = 32, so a width of 30 gives an ellipse from x = 17 to 47.
void backdrop(QPainter& p, uint32_t seed, double shadow_w) {
    crisp(p);
    p.setPen(Qt::NoPen);
    Rng rng(seed);
    for (int i = 0; i < 6; ++i) {
        // Each declarator is finished before the next one starts, so x takes one draw, y the next
        // and the star's brightness the third. Another order would give another sky for the same
        // seed.
        const int x = rng.below(64), y = rng.below(40);
        dot(p, x, y, mix(pal::black, i % 2 ? pal::lilac : pal::sky, 0.35 + rng.unit() * 0.3));
    }
    p.fillPath(ellipse(32 - shadow_w / 2, 56, shadow_w, 7), QColor(0x1c, 0x18, 0x30));
}

// The missile pods come first because the arms overlap them: the left pod ends at x = 14 and the
// left arm begins at 11. Likewise the torso, ending at y = 48, hides the tops of the legs, which
// begin at 46.
void draw_robot(QPainter& p, const QColor& body, const QColor& lc, bool missiles) {
    if (missiles) {
        shade(p, rect(6, 22, 8, 18), pal::steel);
        shade(p, rect(50, 22, 8, 18), pal::steel);
        shade(p, poly({{7, 22}, {10, 14}, {13, 22}}), pal::red);
        shade(p, poly({{51, 22}, {54, 14}, {57, 22}}), pal::red);
    }
    shade(p, rect(24, 46, 6, 10), pal::steel);
    shade(p, rect(34, 46, 6, 10), pal::steel);
    shade(p, rect(20, 54, 12, 5), pal::dark);
    shade(p, rect(32, 54, 12, 5), pal::dark);
    shade(p, rect(16, 28, 32, 20), body);
    shade(p, rect(11, 30, 6, 14), body);
    shade(p, rect(47, 30, 6, 14), body);
    flat(p, rect(24, 33, 16, 8), pal::dark);
    for (int i = 0; i < 4; ++i) dot(p, 26 + i * 4, 37, i % 2 ? lc : pal::green);
    shade(p, rect(20, 8, 24, 19), body);
    flat(p, rect(23, 13, 18, 7), pal::ink);
    p.fillRect(QRectF(25, 15, 4, 3), lc);
    p.fillRect(QRectF(35, 15, 4, 3), lc);
    line(p, 32, 8, 32, 3, pal::dark);
    shade(p, circle(32, 3, 2), lc);
}

// Each right-hand polygon is the left one with x replaced by 64 - x, so 26 becomes 38 and 12
// becomes 52. A change to one side needs the same change on the other.
void draw_bat(QPainter& p, const QColor& c) {
    shade(p, poly({{26, 28}, {12, 14}, {2, 20}, {6, 30}, {2, 40}, {12, 36}, {18, 44}, {26, 36}}),
          c);
    shade(p, poly({{38, 28}, {52, 14}, {62, 20}, {58, 30}, {62, 40}, {52, 36}, {46, 44}, {38, 36}}),
          c);
    shade(p, poly({{22, 18}, {24, 8}, {30, 16}}), c);
    shade(p, poly({{42, 18}, {40, 8}, {34, 16}}), c);
    shade(p, ellipse(20, 14, 24, 30), c);
    shade(p, ellipse(25, 30, 14, 12), pal::pink);
    draw_face(p, 32, 26, 5, Eyes::angry, Mouth::fang, pal::red, false);
    line(p, 27, 44, 26, 52, outline(c));
    line(p, 37, 44, 38, 52, outline(c));
}

void draw_minecart(QPainter& p, const QColor& body) {
    line(p, 2, 61, 62, 61, pal::brown, 2);
    Chibi rider;
    rider.cloth = pal::orange;
    rider.hat = Hat::helmet;
    rider.accent = pal::yellow;
    rider.held = Held::gun;
    rider.eyes = Eyes::glasses;
    p.save();
    // Lifting the rider by 9 moves the gun barrel from y = 40..45 to 31..36, just above the cart's
    // rim at 36. The cart is painted afterwards and hides the legs.
    p.translate(0, -9);
    draw_chibi(p, rider);
    p.restore();
    shade(p, poly({{8, 36}, {56, 36}, {52, 56}, {12, 56}}), body);
    flat(p, rect(10, 40, 44, 2), pal::gold, false);
    shade(p, circle(18, 56, 5), pal::dark);
    shade(p, circle(46, 56, 5), pal::dark);
}

void draw_tank(QPainter& p, const QColor& body) {
    shade(p, rect(10, 48, 44, 11), pal::dark);
    for (int i = 0; i < 5; ++i) shade(p, circle(15 + i * 8.5, 54, 3.5), pal::steel);
    shade(p, rect(14, 34, 36, 15), body);
    shade(p, ellipse(20, 22, 24, 16), body);
    // Each rocket stands 5 units right of the last and 2 lower, so the tips are at y = 2, 4 and 6.
    // The coordinates are written as 38.0 and so on because a run-time int inside braces may not
    // narrow to double.
    for (int i = 0; i < 3; ++i) {
        shade(p, rect(38 + i * 5, 8 + i * 2, 4, 18), pal::steel);
        shade(p,
              poly({{38.0 + i * 5, 8.0 + i * 2},
                    {40.0 + i * 5, 2.0 + i * 2},
                    {42.0 + i * 5, 8.0 + i * 2}}),
              pal::red);
    }
    draw_face(p, 29, 29, 4, Eyes::angry, Mouth::flat, pal::ink, false);
}

void draw_dragon(QPainter& p, const QColor& sc, const QColor& belly, bool wings) {
    if (wings) {
        shade(p, poly({{24, 30}, {4, 10}, {6, 26}, {2, 34}, {14, 36}}), shadow(sc));
        shade(p, poly({{40, 30}, {60, 10}, {58, 26}, {62, 34}, {50, 36}}), shadow(sc));
    }
    // Two strokes of widths 4 and 3 meet at (56, 52) to make a bent tail. Its root at (42, 54)
    // disappears under the right foot, which is painted last.
    line(p, 42, 54, 56, 52, sc, 4);
    line(p, 56, 52, 60, 44, sc, 3);
    shade(p, ellipse(20, 30, 26, 26), sc);
    shade(p, ellipse(25, 36, 14, 18), belly);
    shade(p, ellipse(18, 8, 28, 24), sc);
    shade(p, ellipse(24, 20, 16, 10), belly);
    shade(p, poly({{22, 12}, {16, 1}, {26, 9}}), pal::white);
    shade(p, poly({{42, 12}, {48, 1}, {38, 9}}), pal::white);
    draw_face(p, 32, 16, 6, Eyes::round, Mouth::fang, pal::ink, false);
    dot(p, 29, 23, outline(sc));
    dot(p, 35, 23, outline(sc));
    shade(p, ellipse(20, 52, 9, 7), sc);
    shade(p, ellipse(35, 52, 9, 7), sc);
}

void draw_sheep(QPainter& p, const QColor& wool, const QColor& cap) {
    for (int i = 0; i < 8; ++i) {
        // The tufts sit 45 degrees apart on an oval and reach from x = 7 to 57. The ellipse after
        // them spans only 14 to 50, so it fills the middle and leaves the bumps showing at the
        // sides.
        const double a = i * M_PI / 4;
        shade(p, circle(32 + 16 * std::cos(a), 38 + 11 * std::sin(a), 9), wool);
    }
    shade(p, ellipse(14, 24, 36, 28), wool);
    shade(p, ellipse(20, 24, 24, 20), pal::skin);
    draw_face(p, 32, 33, 5, Eyes::sleepy, Mouth::open, pal::ink, true);
    shade(p, poly({{18, 28}, {46, 28}, {40, 14}, {26, 10}, {12, 14}, {6, 24}}), cap);
    flat(p, rect(17, 26, 30, 3), pal::white);
    shade(p, circle(6, 25, 3.5), pal::white);
    for (int i = 0; i < 3; ++i) {
        const double x = 48 + i * 4, y = 14 - i * 5;
        flat(p, rect(x, y, 3, 1), pal::sky, false);
        flat(p, rect(x + 2, y + 1, 1, 1), pal::sky, false);
        flat(p, rect(x, y + 2, 3, 1), pal::sky, false);
    }
}

// Only the crown and the wizard hat are handled here. With another Hat the head stays bare and
// hat_c has no effect.
void draw_big_cat(QPainter& p, const QColor& fur, bool sleeping, Hat hat, const QColor& hat_c) {
    // Painting the same stroke at width 4 and then at 2 leaves a rim of the outline colour, one
    // unit wide, along both sides of the tail.
    line(p, 46, 54, 58, 44, outline(fur), 4);
    line(p, 46, 54, 58, 44, fur, 2);
    shade(p, ellipse(10, 30, 44, 30), fur);
    shade(p, ellipse(14, 12, 36, 30), fur);
    shade(p, poly({{15, 22}, {16, 4}, {27, 14}}), fur);
    shade(p, poly({{49, 22}, {48, 4}, {37, 14}}), fur);
    flat(p, poly({{18, 18}, {18, 9}, {24, 14}}), pal::pink, false);
    flat(p, poly({{46, 18}, {46, 9}, {40, 14}}), pal::pink, false);
    draw_face(p, 32, 26, 7, sleeping ? Eyes::closed : Eyes::round, Mouth::cat, pal::ink, true);
    for (int s : {-1, 1}) {
        line(p, 32 + s * 9, 29, 32 + s * 16, 28, pal::white);
        line(p, 32 + s * 9, 31, 32 + s * 16, 32, pal::white);
    }
    if (hat == Hat::crown) {
        shade(p, poly({{22, 12}, {22, 2}, {27, 7}, {32, 0}, {37, 7}, {42, 2}, {42, 12}}), hat_c);
        dot(p, 32, 8, pal::red);
    }
    if (hat == Hat::wizard) {
        shade(p, poly({{20, 10}, {44, 10}, {36, -2}, {44, -4}, {32, -3}}), hat_c);
        flat(p, ellipse(16, 7, 32, 6), hat_c);
        shade(p, star(31, 4, 3, 1.4), pal::yellow, false);
    }
    if (sleeping) {
        flat(p, rect(50, 12, 4, 1), pal::sky, false);
        flat(p, rect(53, 13, 1, 1), pal::sky, false);
        flat(p, rect(50, 14, 4, 1), pal::sky, false);
        flat(p, rect(56, 5, 3, 1), pal::sky, false);
        flat(p, rect(56, 7, 3, 1), pal::sky, false);
    }
    shade(p, ellipse(16, 52, 10, 7), fur);
    shade(p, ellipse(30, 52, 10, 7), fur);
}

void draw_strawberry(QPainter& p, bool crying) {
    QPainterPath berry =
        poly({{10, 22}, {20, 14}, {44, 14}, {54, 22}, {50, 42}, {32, 60}, {14, 42}});
    shade(p, berry, pal::red);
    // A constant seed gives the crying and the smiling berry the same speckles.
    Rng rng(7);
    for (int i = 0; i < 16; ++i) dot(p, 16 + rng.below(32), 22 + rng.below(24), pal::yellow);
    for (int i = 0; i < 5; ++i) {
        // Leaf 2 points straight up and the others lean away in steps of 0.55 radians. Its corners
        // are (32, 15), (29, 4) and (35, 4), so a leaf is narrow at the berry and wide at its
        // outer end.
        const double a = -M_PI / 2 + (i - 2) * 0.55;
        shade(p,
              poly({{32, 15},
                    {32 + 16 * std::cos(a) - 3, 14 + 10 * std::sin(a)},
                    {32 + 16 * std::cos(a) + 3, 14 + 10 * std::sin(a)}}),
              pal::green);
    }
    draw_face(p, 32, 30, 7, crying ? Eyes::closed : Eyes::round,
              crying ? Mouth::open : Mouth::smile, pal::ink, true);
    if (crying) {
        for (int i = 0; i < 4; ++i) {
            p.fillRect(QRectF(22 - i, 32 + i * 3, 2, 2), pal::sky);
            p.fillRect(QRectF(41 + i, 32 + i * 3, 2, 2), pal::sky);
        }
    }
}

// Only 0 and 2 are tested by value, so a mood above 2 looks like 1. A negative mood gets open eyes
// without brows, no cheeks and the small mouth.
void draw_jau(QPainter& p, int mood, const QColor& fur) {
    // Designed in 64 x 64 units like the other creatures; the caller scales it.
    shade(p, ellipse(8, 36, 12, 10), fur);
    shade(p, ellipse(44, 36, 12, 10), fur);
    // The lobes are joined into one path and shaded once, as a single shape, unlike the sheep's
    // tufts, which are shaded one by one. The ellipse added after the loop fills the hole inside
    // the ring.
    QPainterPath body;
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        body = body.united(circle(32 + 20 * std::cos(a), 34 + 17 * std::sin(a), 7));
    }
    body = body.united(ellipse(12, 16, 40, 36));
    shade(p, body, fur);
    shade(p, poly({{22, 18}, {18, 4}, {28, 14}}), pal::gold);
    shade(p, poly({{42, 18}, {46, 4}, {36, 14}}), pal::gold);
    shade(p, ellipse(22, 30, 20, 16), light(fur));
    // A bigger face than the small creatures', since the pet is shown large.
    for (double x : {24.0, 37.0}) {
        if (mood == 2) {
            p.fillRect(QRectF(x - 1, 30, 5, 1), pal::ink);
            dot(p, x - 1, 29, pal::ink);
            dot(p, x + 3, 29, pal::ink);
        } else {
            p.fillRect(QRectF(x, 27, 3, 5), pal::ink);
            dot(p, x, 27, pal::white);
            // The test x < 30 tells the left eye from the right, so both brows drop towards the
            // nose: (23, 24) to (27, 26) on the left, (36, 26) to (40, 24) on the right.
            if (mood == 0) line(p, x - 1, x < 30 ? 24 : 26, x + 3, x < 30 ? 26 : 24, pal::ink);
        }
    }
    if (mood > 0) {
        p.fillRect(QRectF(20, 33, 4, 2), pal::pink);
        p.fillRect(QRectF(40, 33, 4, 2), pal::pink);
    }
    if (mood == 0) {
        p.fillRect(QRectF(29, 37, 6, 1), pal::ink);
        dot(p, 28, 38, pal::ink);
        dot(p, 35, 38, pal::ink);
    } else {
        p.fillRect(QRectF(29, 35, 6, mood == 2 ? 4 : 2), pal::wine);
        if (mood == 2) p.fillRect(QRectF(30, 37, 4, 2), pal::pink);
    }
    shade(p, ellipse(18, 50, 10, 8), fur);
    shade(p, ellipse(36, 50, 10, 8), fur);
    if (mood == 2) {
        shade(p, poly({{52, 8}, {55, 5}, {58, 8}, {55, 13}}), pal::rose, false);
        shade(p, poly({{4, 14}, {7, 11}, {10, 14}, {7, 19}}), pal::rose, false);
        twinkle(p, 56, 24, 2, pal::yellow);
    }
    if (mood == 0) {
        line(p, 50, 10, 54, 14, pal::red);
        line(p, 54, 10, 50, 14, pal::red);
    }
}

} // namespace media
