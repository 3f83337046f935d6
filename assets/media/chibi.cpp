/*
 * Draws the small human figures and the pieces other pictures share with them: faces, wings, a
 * cat, an aura and a scaling helper. A Chibi holds the choices, and draw_chibi passes it through
 * static layers from back to front, each of which reads the fields it needs and paints over the
 * layers before. Some choices are split between layers, as with the hood and the veil, which are
 * painted partly behind the head and partly in front. The figure stands on the axis x = 32 of a 64
 * x 64 frame, and all positions are tuned to one another by hand.
 */
#include "chibi.hpp"

#include <cmath>

namespace media {

namespace {

// Maps x to 64 - x, a reflection about the figure's axis x = 32. The left hand at x = 21 becomes
// the right one at 43.
QPainterPath mirrored(const QPainterPath& path) {
    return QTransform(-1, 0, 0, 1, 64, 0).map(path);
}

void both(QPainter& p, const QPainterPath& path, const QColor& c, bool shaded = true) {
    if (shaded) {
        shade(p, path, c);
        shade(p, mirrored(path), c);
    } else {
        flat(p, path, c);
        flat(p, mirrored(path), c);
    }
}

// Painted first, so the body hides where capes, tails and wings join it. The cape takes the accent
// colour, which belts, hats and held things may share, so changing accent for one recolours the
// others too.
void draw_back(QPainter& p, const Chibi& c) {
    switch (c.back) {
    case Back::cape:
        shade(p, poly({{22, 31}, {42, 31}, {51, 59}, {13, 59}}), c.accent);
        break;
    case Back::devil_tail:
        line(p, 40, 50, 52, 52, outline(c.cloth), 2);
        line(p, 52, 52, 55, 44, outline(c.cloth), 2);
        flat(p, poly({{52, 44}, {58, 40}, {57, 47}}), pal::red);
        break;
    case Back::cat_tail:
        line(p, 40, 52, 50, 50, c.hair, 3);
        line(p, 50, 50, 53, 40, c.hair, 3);
        break;
    default:
        // Wings and Back values without a picture both arrive here, and draw_wings paints nothing
        // for a value it does not know. The cloth2 colour matters only for the fairy wings.
        draw_wings(p, c.back, 32, 38, 1.0, c.cloth2);
    }
}

// Paints what hangs behind the head and body. The veil goes under the hair and the hood over it,
// so the order of the three steps matters. Hair styles without a case, such as bob and spiky, are
// painted wholly in draw_front_hair.
void draw_back_hair(QPainter& p, const Chibi& c) {
    if (c.hat == Hat::veil) shade(p, ellipse(17, 8, 30, 44), c.cloth2);
    switch (c.hair_style) {
    case Hair::long_:
        shade(p, ellipse(18, 10, 28, 36), c.hair);
        break;
    case Hair::twin:
        both(p, ellipse(9, 16, 10, 24), c.hair);
        break;
    case Hair::wild:
        shade(p,
              poly({{14, 14},
                    {20, 4},
                    {28, 8},
                    {34, 2},
                    {40, 8},
                    {48, 4},
                    {50, 16},
                    {52, 28},
                    {44, 34},
                    {20, 34},
                    {12, 28}}),
              c.hair);
        break;
    case Hair::bun:
        shade(p, circle(32, 7, 5), c.hair);
        break;
    default:
        break;
    }
    if (c.hat == Hat::hood) shade(p, ellipse(17, 6, 30, 30), c.cloth);
}

// Shoes and legs come before the garment, whose lower edge then covers their tops. The armour does
// not use cloth2, whereas the robe and dress take their trim from it and the remaining bodies take
// their legs and details.
void draw_legs_body(QPainter& p, const Chibi& c) {
    const QColor shoe = outline(c.cloth);
    switch (c.body) {
    case Body::robe:
        shade(p, ellipse(23, 53, 8, 6), shoe);
        shade(p, ellipse(33, 53, 8, 6), shoe);
        shade(p, poly({{25, 30}, {39, 30}, {45, 56}, {19, 56}}), c.cloth);
        flat(p, rect(20, 53, 24, 2), c.cloth2, false);
        flat(p, rect(30, 31, 4, 23), c.cloth2, false);
        break;
    case Body::dress:
        shade(p, ellipse(24, 54, 7, 6), shoe);
        shade(p, ellipse(33, 54, 7, 6), shoe);
        shade(p, poly({{26, 30}, {38, 30}, {48, 55}, {16, 55}}), c.cloth);
        flat(p, poly({{18, 51}, {46, 51}, {48, 55}, {16, 55}}), c.cloth2);
        flat(p, rect(27, 36, 10, 2), c.accent, false);
        break;
    case Body::armor:
        shade(p, rect(25, 45, 6, 10), pal::steel);
        shade(p, rect(33, 45, 6, 10), pal::steel);
        shade(p, ellipse(23, 53, 9, 6), pal::dark);
        shade(p, ellipse(32, 53, 9, 6), pal::dark);
        shade(p, poly({{22, 31}, {42, 31}, {43, 47}, {21, 47}}), c.cloth);
        flat(p, rect(21, 44, 22, 3), c.accent);
        shade(p, star(32, 38, 4, 2), c.accent);
        break;
    default: { // tunic, coat, suit
        // The coat reaches 4 units lower than the tunic and the suit. Its front strip follows the
        // hem: 51 - 31 makes it 20 long.
        const double hem = c.body == Body::coat ? 51 : 47;
        shade(p, rect(26, 45, 5, 10), outline(c.cloth2));
        shade(p, rect(33, 45, 5, 10), outline(c.cloth2));
        shade(p, ellipse(23, 53, 9, 6), shoe);
        shade(p, ellipse(32, 53, 9, 6), shoe);
        shade(p, poly({{25, 30}, {39, 30}, {43, hem}, {21, hem}}), c.cloth);
        if (c.body == Body::coat) flat(p, rect(31, 31, 2, hem - 31), c.cloth2, false);
        if (c.body == Body::suit) {
            flat(p, poly({{28, 31}, {36, 31}, {32, 40}}), c.cloth2);
            flat(p, poly({{31, 33}, {33, 33}, {33, 39}, {32, 41}, {31, 39}}), c.accent, false);
        }
        if (c.body == Body::tunic) flat(p, rect(22, 42, 20, 3), c.cloth2);
    }
    }
}

// Here right means the right side of the picture. The arm is designed on the left, with the hand
// at (21, 45), and mirrored to put the other hand at (43, 45). Most shapes in draw_held are placed
// around that point, so moving the hand means moving them too.
void draw_arm(QPainter& p, const Chibi& c, bool right) {
    QPainterPath arm = ellipse(17, 32, 7, 13);
    QPainterPath hand = circle(21, 45, 3);
    if (right) {
        arm = mirrored(arm);
        hand = mirrored(hand);
    }
    shade(p, arm, c.body == Body::armor ? pal::steel : c.cloth);
    shade(p, hand, c.skin);
}

void draw_head(QPainter& p, const Chibi& c) {
    shade(p, circle(32, 21, 12), c.skin);
    draw_face(p, 32, 22, 5, c.eyes, c.mouth, c.eye, c.blush);
    // The beard covers the mouth painted by draw_face at y = 27, so the mouth setting has no
    // visible effect. A short dark line at y = 28 takes its place.
    if (c.beard) {
        shade(p, poly({{23, 25}, {41, 25}, {38, 38}, {32, 44}, {26, 38}}), pal::white);
        flat(p, rect(30, 28, 4, 1), pal::ink, false);
    }
}

void draw_front_hair(QPainter& p, const Chibi& c) {
    // The hood and helmet leave no hair showing in front. The hair from draw_back_hair is not
    // affected by this test.
    if (c.hair_style == Hair::none || c.hat == Hat::hood || c.hat == Hat::helmet) return;
    QPainterPath cap = ellipse(19, 7, 26, 22);
    QPainterPath cut = rect(0, 0, 64, 17);
    QPainterPath fringe = poly({{19, 16},
                                {24, 21},
                                {27, 16},
                                {31, 21},
                                {34, 16},
                                {38, 21},
                                {41, 16},
                                {45, 19},
                                {45, 14},
                                {19, 14}});
    // Keeps the part of the round cap that lies above y = 17 or within the zigzag fringe. The
    // points of the fringe reach down to y = 21, where the eyes begin, so the face stays free.
    QPainterPath hair = cap.intersected(cut.united(fringe));
    // The side locks run from y = 14 to 28, over the edges of the face. They and the spikes are
    // joined to the path before it is shaded, so the hair is treated as a single shape.
    if (c.hair_style == Hair::bob || c.hair_style == Hair::long_ || c.hair_style == Hair::twin)
        hair = hair.united(rect(19, 14, 4, 14)).united(rect(41, 14, 4, 14));
    if (c.hair_style == Hair::spiky)
        hair = hair.united(poly(
            {{20, 12}, {18, 3}, {26, 9}, {30, 1}, {34, 8}, {41, 2}, {40, 10}, {47, 8}, {44, 15}}));
    shade(p, hair, c.hair);
}

// Comes after the front hair so that brims and bands lie over it. Several tips have a negative y
// and are cut off by the top of the frame unless the caller shrinks or lowers the figure.
void draw_hat(QPainter& p, const Chibi& c) {
    switch (c.hat) {
    case Hat::wizard:
    case Hat::witch: {
        // The witch's hat is dark whatever the clothes, while the wizard's follows the cloth
        // colour and alone gets a star.
        const QColor hc = c.hat == Hat::witch ? pal::dark : c.cloth;
        shade(p, poly({{21, 12}, {43, 12}, {37, 1}, {44, -3}, {32, -1}}), hc);
        flat(p, ellipse(15, 9, 34, 7), hc);
        flat(p, rect(22, 10, 20, 2), c.accent, false);
        if (c.hat == Hat::wizard) shade(p, star(31, 6, 3, 1.4), c.accent, false);
        break;
    }
    case Hat::crown:
        // The picture named boss16 paints over this crown with the same points to hide its jewels,
        // so the two outlines have to stay alike.
        shade(p, poly({{21, 12}, {21, 3}, {26, 8}, {32, 1}, {38, 8}, {43, 3}, {43, 12}}),
              pal::gold);
        dot(p, 32, 8, pal::red);
        dot(p, 26, 10, pal::sky);
        dot(p, 38, 10, pal::sky);
        break;
    case Hat::tiara:
        flat(p, poly({{24, 12}, {40, 12}, {38, 9}, {32, 5}, {26, 9}}), pal::gold);
        dot(p, 32, 8, pal::sky);
        break;
    case Hat::hood:
        // This is just the front rim. The back of the hood is already painted in draw_back_hair,
        // behind the head.
        shade(p, ellipse(18, 6, 28, 12), c.cloth);
        break;
    case Hat::helmet:
        shade(p, ellipse(19, 6, 26, 20).intersected(rect(0, 0, 64, 19)), pal::steel);
        flat(p, rect(19, 17, 26, 2), c.accent, false);
        shade(p, poly({{31, 7}, {30, -2}, {40, 0}, {35, 7}}), c.accent);
        break;
    case Hat::cat_ears:
        both(p, poly({{20, 15}, {21, 2}, {29, 10}}), c.hair);
        flat(p, poly({{22, 12}, {22, 6}, {26, 10}}), pal::pink, false);
        flat(p, mirrored(poly({{22, 12}, {22, 6}, {26, 10}})), pal::pink, false);
        break;
    case Hat::halo: {
        // Taking the smaller ellipse out of the larger leaves an open ring, through which the
        // background shows.
        QPainterPath ring = ellipse(22, 0, 20, 7).subtracted(ellipse(25, 2, 14, 3));
        flat(p, ring, pal::yellow);
        break;
    }
    case Hat::horns:
        both(p, poly({{22, 12}, {14, 8}, {12, -1}, {19, 5}, {25, 8}}), c.horn);
        break;
    case Hat::tophat:
        shade(p, rect(24, -3, 16, 13), pal::dark);
        flat(p, rect(19, 9, 26, 3), pal::dark);
        flat(p, rect(24, 6, 16, 2), c.accent, false);
        break;
    case Hat::beret:
        shade(p, ellipse(18, 5, 28, 10), c.accent);
        dot(p, 33, 4, outline(c.accent));
        break;
    case Hat::nurse:
        shade(p, poly({{24, 12}, {40, 12}, {38, 5}, {26, 5}}), pal::white);
        flat(p, rect(31, 6, 2, 5), pal::red, false);
        flat(p, rect(29, 7, 6, 2), pal::red, false);
        break;
    case Hat::bandana:
        flat(p, rect(20, 12, 24, 4), c.accent);
        flat(p, poly({{44, 13}, {51, 10}, {50, 17}}), c.accent);
        break;
    case Hat::nightcap:
        shade(p, poly({{20, 13}, {44, 13}, {40, 4}, {30, 1}, {16, 8}, {10, 18}}), c.accent);
        flat(p, rect(19, 12, 26, 3), pal::white);
        shade(p, circle(10, 19, 3), pal::white);
        break;
    case Hat::flower:
        for (int i = 0; i < 5; ++i) {
            // Five petals stand 72 degrees apart, 3 units from the centre at (42, 9), and the
            // yellow dot covers the spot where they meet.
            const double a = i * 2 * M_PI / 5;
            shade(p, circle(42 + 3 * std::cos(a), 9 + 3 * std::sin(a), 2.5), c.accent);
        }
        dot(p, 42, 9, pal::yellow);
        break;
    case Hat::antenna:
        line(p, 26, 10, 22, 1, pal::dark);
        line(p, 38, 10, 42, 1, pal::dark);
        shade(p, circle(22, 1, 2), c.accent);
        shade(p, circle(42, 1, 2), c.accent);
        break;
    case Hat::veil:
        // Adds the band only; the cloth of the veil hangs behind the figure and comes from
        // draw_back_hair.
        flat(p, rect(20, 11, 24, 3), c.accent);
        break;
    default:
        break;
    }
}

// Places the object by the hand on the right, at (43, 45). The shield and the painter's palette
// lie on the left side, and the drum is centred on x = 32 between both hands. A Held value without
// a case paints nothing.
void draw_held(QPainter& p, const Chibi& c) {
    const QColor wood = pal::brown;
    switch (c.held) {
    case Held::staff:
        line(p, 46, 18, 46, 60, wood, 2);
        // The glow has to come before the ball, or it would cover it.
        glow(p, 46, 15, 5, c.accent, 3);
        shade(p, circle(46, 15, 3), c.accent);
        break;
    case Held::skull_staff:
        line(p, 46, 18, 46, 60, pal::dark, 2);
        shade(p, circle(46, 14, 4.5), pal::white);
        dot(p, 44, 14, pal::ink);
        dot(p, 47, 14, pal::ink);
        dot(p, 45, 17, pal::ink);
        break;
    case Held::wand:
        line(p, 44, 45, 51, 35, wood, 1);
        shade(p, star(52, 33, 4, 1.8), c.accent);
        twinkle(p, 57, 27, 1, pal::yellow);
        break;
    case Held::sword:
        line(p, 46, 43, 54, 22, pal::ice, 2);
        line(p, 43, 42, 49, 45, c.accent, 2);
        line(p, 44, 46, 43, 49, wood, 2);
        break;
    case Held::big_sword:
        shade(p, poly({{44, 44}, {49, 46}, {60, 12}, {58, 6}, {54, 11}}), pal::ice);
        flat(p, poly({{40, 42}, {52, 47}, {51, 49}, {39, 44}}), c.accent);
        break;
    case Held::book:
        shade(p, rect(39, 39, 10, 9), c.accent);
        flat(p, rect(40, 40, 8, 1), pal::white, false);
        break;
    case Held::brush:
        line(p, 44, 46, 52, 30, wood, 1);
        shade(p, circle(52, 29, 2), c.accent);
        shade(p, ellipse(9, 40, 12, 8), pal::tan);
        dot(p, 12, 42, pal::red);
        dot(p, 15, 41, pal::blue);
        dot(p, 17, 43, pal::yellow);
        break;
    case Held::gun:
        shade(p, rect(42, 40, 14, 5), pal::steel);
        flat(p, rect(43, 44, 3, 4), pal::dark);
        break;
    case Held::drum:
        shade(p, ellipse(23, 38, 18, 14), c.accent);
        flat(p, ellipse(23, 37, 18, 6), pal::white);
        line(p, 19, 44, 27, 36, pal::white, 1);
        line(p, 45, 44, 37, 36, pal::white, 1);
        break;
    case Held::orb:
        glow(p, 47, 41, 7, c.accent, 3);
        shade(p, circle(47, 41, 4), c.accent);
        break;
    case Held::telescope:
        // The tube widens away from the hand, and the lens is painted over its far end.
        shade(p, poly({{42, 45}, {45, 47}, {57, 31}, {53, 28}}), pal::gold);
        flat(p, ellipse(52, 26, 6, 5), pal::sky);
        break;
    case Held::cross:
        line(p, 46, 20, 46, 60, pal::gold, 2);
        line(p, 42, 26, 50, 26, pal::gold, 2);
        break;
    case Held::lantern:
        line(p, 45, 45, 45, 49, pal::dark);
        glow(p, 45, 53, 7, pal::yellow, 3);
        shade(p, rect(42, 49, 7, 8), pal::gold);
        flat(p, rect(43, 51, 5, 4), pal::yellow, false);
        break;
    case Held::fan:
        // Keeps the upper half of the ellipse, from y = 36 to 44, which gives the shape of an open
        // fan.
        shade(p, ellipse(40, 36, 16, 16).intersected(rect(40, 36, 16, 8)), c.accent);
        break;
    case Held::ribbon:
        for (int i = 0; i < 22; ++i) {
            // The ribbon starts at the hand, (44, 45), and rises 1.5 units per step while the sine
            // swings it by up to 4. The last step, i = 21, lies near (60.8, 13.6). Two dots side
            // by side make it thicker.
            const double x = 44 + i * 0.8, y = 45 - i * 1.5 + 4 * std::sin(i * 0.6);
            dot(p, x, y, c.accent);
            dot(p, x + 1, y, c.accent);
        }
        break;
    case Held::shield:
        shade(p, poly({{11, 34}, {23, 34}, {23, 44}, {17, 52}, {11, 44}}), c.accent);
        flat(p, rect(16, 37, 2, 9), pal::white, false);
        break;
    case Held::pipe:
        line(p, 34, 29, 40, 31, wood, 2);
        shade(p, rect(39, 27, 4, 5), wood);
        dot(p, 42, 24, pal::grey);
        dot(p, 44, 21, pal::grey);
        break;
    case Held::mic:
        line(p, 43, 45, 43, 38, pal::dark, 1);
        shade(p, circle(43, 36, 2.5), pal::grey);
        break;
    default:
        break;
    }
}

} // namespace

// Here spread moves the eyes apart, but the eyes and mouth keep their size, so a larger face needs
// either a scaled painter or its own drawing. The mouth ignores the eye colour and always lies 5
// units below cy.
void draw_face(QPainter& p, double cx, double cy, double spread, Eyes eyes, Mouth mouth,
               const QColor& eye, bool blush) {
    // An open eye is 2 units wide, so the extra -1 centres it on cx - spread or cx + spread. With
    // cx = 32 and spread = 5 the eyes cover 26..28 and 36..38, the same distance from the axis on
    // both sides.
    const double lx = cx - spread - 1, rx = cx + spread - 1, ey = cy - 1;
    auto open_eye = [&](double x) {
        p.fillRect(QRectF(x, ey, 2, 4), eye);
        dot(p, x, ey, pal::white);
    };
    // The raised ends make a curve that is 4 units wide, one more than the open eye on each side.
    // The sleepy eyes use the same bar without the ends.
    auto shut_eye = [&](double x) {
        p.fillRect(QRectF(x - 1, ey + 2, 4, 1), eye);
        dot(p, x - 1, ey + 1, eye);
        dot(p, x + 2, ey + 1, eye);
    };
    switch (eyes) {
    case Eyes::closed:
        shut_eye(lx);
        shut_eye(rx);
        break;
    case Eyes::sleepy:
        p.fillRect(QRectF(lx - 1, ey + 2, 4, 1), eye);
        p.fillRect(QRectF(rx - 1, ey + 2, 4, 1), eye);
        break;
    case Eyes::wink:
        open_eye(lx);
        shut_eye(rx);
        break;
    case Eyes::visor:
        // The width is derived from both eyes: at spread 5 it is 10 + 8 = 18, so the band runs
        // from x = 23 to 41, centred on the face.
        p.fillRect(QRectF(lx - 3, ey, rx - lx + 8, 3), pal::red);
        p.fillRect(QRectF(lx - 1, ey + 1, 3, 1), pal::yellow);
        break;
    case Eyes::mask:
        p.fillRect(QRectF(lx - 3, ey - 1, rx - lx + 8, 5), pal::ink);
        p.fillRect(QRectF(lx, ey + 1, 2, 2), pal::white);
        p.fillRect(QRectF(rx, ey + 1, 2, 2), pal::white);
        break;
    // Round, angry, sad and glasses all start from open eyes; the tests after the switch add the
    // brows or the frames on top.
    default:
        open_eye(lx);
        open_eye(rx);
    }
    if (eyes == Eyes::angry) {
        // The brow is lower at the nose than at the temple. The sad brow swaps the two heights.
        line(p, lx - 1, ey - 3, lx + 2, ey - 1, eye);
        line(p, rx + 2, ey - 3, rx - 1, ey - 1, eye);
    }
    if (eyes == Eyes::sad) {
        line(p, lx - 1, ey - 1, lx + 2, ey - 3, eye);
        line(p, rx + 2, ey - 1, rx - 1, ey - 3, eye);
    }
    if (eyes == Eyes::glasses) {
        QPen pen(pal::ink, 1);
        // A cosmetic pen stays one device pixel wide however the painter is scaled, so the frames
        // do not thicken on a larger figure.
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(lx - 2, ey - 1, 5, 5));
        p.drawRect(QRectF(rx - 1, ey - 1, 5, 5));
        p.drawLine(QPointF(lx + 3, ey + 1), QPointF(rx - 1, ey + 1));
        // The pen has to be switched off again, because draw_chibi sets no pen once at its start
        // and the later layers are painted with the same painter.
        p.setPen(Qt::NoPen);
    }
    if (blush && eyes != Eyes::mask && eyes != Eyes::visor) {
        p.fillRect(QRectF(lx - 3, ey + 5, 3, 1), pal::pink);
        p.fillRect(QRectF(rx + 2, ey + 5, 3, 1), pal::pink);
    }
    const double my = cy + 5;
    switch (mouth) {
    case Mouth::smile:
        dot(p, cx - 2, my, pal::ink);
        p.fillRect(QRectF(cx - 1, my + 1, 2, 1), pal::ink);
        dot(p, cx + 1, my, pal::ink);
        break;
    case Mouth::open:
        p.fillRect(QRectF(cx - 2, my, 4, 3), pal::wine);
        p.fillRect(QRectF(cx - 1, my + 2, 2, 1), pal::pink);
        break;
    case Mouth::fang:
        p.fillRect(QRectF(cx - 2, my, 4, 1), pal::ink);
        dot(p, cx + 1, my + 1, pal::white);
        dot(p, cx - 2, my + 1, pal::white);
        break;
    case Mouth::frown:
        p.fillRect(QRectF(cx - 1, my, 2, 1), pal::ink);
        dot(p, cx - 2, my + 1, pal::ink);
        dot(p, cx + 1, my + 1, pal::ink);
        break;
    case Mouth::cat:
        dot(p, cx - 2, my, pal::ink);
        dot(p, cx - 1, my + 1, pal::ink);
        dot(p, cx, my, pal::ink);
        dot(p, cx + 1, my + 1, pal::ink);
        dot(p, cx + 2, my, pal::ink);
        break;
    // A flat mouth and any value without a case end up as a short straight bar.
    default:
        p.fillRect(QRectF(cx - 1, my, 3, 1), pal::ink);
    }
}

// The wings are described once, as the left one, in units around the joint at (0, 0). The colour c
// is used by the fairy wings alone; angel and bat wings have fixed colours.
void draw_wings(QPainter& p, Back back, double cx, double cy, double s, const QColor& c) {
    QTransform t;
    t.translate(cx, cy);
    t.scale(s, s);
    // Moves and scales the left shape first, then reflects it about x = cx, which maps x to 2 * cx
    // - x. With cx = 32 and s = 1, a point at -20 lands on 12 and its twin on 52.
    auto place = [&](const QPainterPath& left) {
        QPainterPath l = t.map(left);
        QPainterPath r = QTransform(-1, 0, 0, 1, 2 * cx, 0).map(l);
        return std::pair{l, r};
    };
    if (back == Back::angel_wings) {
        auto [l, r] = place(poly(
            {{-6, -6}, {-20, -14}, {-28, -10}, {-26, -2}, {-24, 4}, {-18, 8}, {-12, 6}, {-6, 4}}));
        shade(p, l, pal::white);
        shade(p, r, pal::white);
        for (int i = 0; i < 3; ++i) {
            auto [fl, fr] = place(rect(-24 + i * 5, -4 + i * 2, 1, 6));
            flat(p, fl, pal::lilac, false);
            flat(p, fr, pal::lilac, false);
        }
    } else if (back == Back::bat_wings) {
        auto [l, r] = place(poly({{-5, -6},
                                  {-18, -16},
                                  {-30, -12},
                                  {-26, -4},
                                  {-28, 4},
                                  {-20, 0},
                                  {-16, 8},
                                  {-10, 2},
                                  {-5, 4}}));
        shade(p, l, pal::wine);
        shade(p, r, pal::wine);
    } else if (back == Back::fairy_wings) {
        auto [l, r] = place(ellipse(-26, -20, 20, 16));
        auto [l2, r2] = place(ellipse(-22, -4, 15, 12));
        for (const auto& w : {l, r, l2, r2}) shade(p, w, mix(c, pal::ice, 0.6));
    }
}

// The point (x, y) is the middle of the cat's base, since the body is drawn from y = -10 up to 0.
// The head is 16 units wide before scaling, so s is its final width: 14 gives a factor of 0.875.
// Saving and restoring keeps the shift from reaching the caller.
void draw_cat(QPainter& p, double x, double y, double s, const QColor& fur, const QColor& eye) {
    p.save();
    p.translate(x, y);
    p.scale(s / 16.0, s / 16.0);
    line(p, 6, -3, 11, -8, outline(fur), 2);
    shade(p, ellipse(-7, -10, 14, 10), fur);
    shade(p, ellipse(-8, -19, 16, 12), fur);
    flat(p, poly({{-8, -15}, {-7, -23}, {-2, -18}}), fur);
    flat(p, poly({{8, -15}, {7, -23}, {2, -18}}), fur);
    p.fillRect(QRectF(-4, -15, 2, 3), eye);
    p.fillRect(QRectF(2, -15, 2, 3), eye);
    dot(p, -1, -12, pal::pink);
    dot(p, 0, -12, pal::pink);
    p.restore();
}

void draw_aura(QPainter& p, double cx, double cy, double r, const QColor& c) {
    // Sixteen rays stand 22.5 degrees apart and are long and short in turn. For r = 34 they start
    // 17 units from the centre and end at 39.1 or 30.6. The glow is painted over their inner ends.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8 + 0.2;
        const double r2 = r * (i % 2 ? 0.9 : 1.15);
        line(p, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, cx + std::cos(a) * r2,
             cy + std::sin(a) * r2, mix(pal::black, c, 0.45), 1);
    }
    glow(p, cx, cy, r * 0.8, mix(pal::black, c, 0.55), 5);
}

// Scales about the foot point (32, 62), so a figure keeps standing on the same ground at any size,
// and lift then raises it. With s = 0.5 and lift = 0, a point at y = 2 moves to 32 while y = 62
// stays. The callback gets no painter and has to draw with the same p for the transform to act on
// it.
void scaled(QPainter& p, double s, double lift, const std::function<void()>& fig) {
    p.save();
    p.translate(32, 62 - lift);
    p.scale(s, s);
    p.translate(-32, -62);
    fig();
    p.restore();
}

// The order of these calls is the depth of the layers. Crisp mode and the missing pen stay set on
// the caller's painter afterwards, as only nested helpers save and restore it.
void draw_chibi(QPainter& p, const Chibi& c) {
    crisp(p);
    p.setPen(Qt::NoPen);
    draw_back(p, c);
    draw_back_hair(p, c);
    draw_legs_body(p, c);
    draw_arm(p, c, false);
    // Normally the held object is painted over both arms. With the drum, the right arm waits until
    // after it, so that this hand rests in front.
    if (c.held != Held::drum) draw_arm(p, c, true);
    draw_head(p, c);
    draw_front_hair(p, c);
    draw_hat(p, c);
    draw_held(p, c);
    if (c.held == Held::drum) draw_arm(p, c, true);
    // The cat sits by the left foot, its base at y = 60 and its head from x = 6 to 20. It is
    // painted after the figure and so stands in front of it.
    if (c.cat_friend) draw_cat(p, 13, 60, 14, c.cat_color);
    if (c.snake) {
        const QColor g = pal::leaf;
        // Nine overlapping circles, 1.3 units apart along a sine wave, form the body across the
        // left shoulder. The head is painted after them and covers the first ones.
        for (int i = 0; i < 9; ++i)
            shade(p, circle(14 + i * 1.3, 34 - 2.5 * std::sin(i * 0.9), 1.8), g, false);
        shade(p, ellipse(10, 26, 7, 5), g);
        dot(p, 12, 27, pal::ink);
        dot(p, 9, 29, pal::red);
    }
}

} // namespace media
