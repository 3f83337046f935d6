// The toy shop's figures (the strip f.bmp and toy16, toy17, toy99) and the home's memory
// badges. Figures stand on a display pedestal so they read as collectibles, not foes.
#include "beasts.hpp"
#include "picture_set.hpp"

#include <cmath>

namespace media {

namespace {

using Paint = std::function<void(QPainter&)>;

// Paints one 64x64 tile at the painter's current origin, back to front: gradient, pedestal,
// figure, then a glint. strip() and tile() both come through here, so a change shows on every toy.
// The painter's pen and the settings made by crisp() are left changed; strip() undoes them with
// its own save and restore.
void figure_tile(QPainter& p, const QColor& back, const Paint& fig) {
    crisp(p);
    p.setPen(Qt::NoPen);
    // Dividing by 63 rather than 64 makes row 0 exactly the light shade and row 63 exactly the
    // plain back colour.
    for (int y = 0; y < 64; ++y) p.fillRect(0, y, 64, 1, mix(light(back), back, y / 63.0));
    shade(p, ellipse(8, 52, 48, 11), pal::gold);
    flat(p, ellipse(10, 52, 44, 7), light(pal::gold), false);
    p.save();
    // Shrinks the figure around its foot point: (32, 60) in figure coordinates lands on (32, 57),
    // on the pedestal's upper disc. A point at the very top, y = 0, ends up at 57 - 60 * 0.82 =
    // 7.8. Changing the scale alone keeps the feet in place.
    p.translate(32, 57);
    p.scale(0.82, 0.82);
    p.translate(-32, -60);
    fig(p);
    p.restore();
    // Drawn after restore(), so its position is in tile pixels and isn't shrunk with the figure.
    twinkle(p, 56, 8, 2, pal::white);
}

// Sets only these seven fields; eyes, mouth, back and the rest keep Chibi's defaults until the
// caller changes them. Cloth, hair and accent share one type, so swapping them compiles without
// complaint.
Chibi look(QColor cloth, QColor hair, Hair hs, Hat hat, Body body, Held held, QColor accent) {
    Chibi c;
    c.cloth = cloth;
    c.hair = hair;
    c.hair_style = hs;
    c.hat = hat;
    c.body = body;
    c.held = held;
    c.accent = accent;
    return c;
}

// The order of the entries is their order in the strip, left to right. Character looks are
// captured by value because each local Chibi is gone by the time its painter runs.
std::vector<std::pair<QColor, Paint>> figures() {
    std::vector<std::pair<QColor, Paint>> v;
    v.push_back({pal::sky, [](QPainter& p) { draw_sheep(p, pal::white, pal::sky); }});
    v.push_back({pal::grey, [](QPainter& p) {
                     draw_robot(p, pal::orange, pal::yellow, false);
                     // The remainders scatter the spots in a fixed pattern, the same on every run:
                     // i = 5 gives x = 16 + 35 % 32 = 19 and y = 10 + 55 % 40 = 25.
                     for (int i = 0; i < 9; ++i)
                         dot(p, 16 + (i * 7) % 32, 10 + (i * 11) % 40, pal::red);
                 }});
    {
        Chibi c =
            look(pal::violet, pal::white, Hair::long_, Hat::none, Body::robe, Held::orb, pal::sky);
        c.eyes = Eyes::closed;
        v.push_back({pal::lilac, [c](QPainter& p) {
                         draw_chibi(p, c);
                         flat(p, ellipse(27, 10, 10, 5), pal::white);
                         // Shares its centre with the white ellipse: 27 + 10 / 2 = 32 and 10 + 5 /
                         // 2 = 12.5.
                         flat(p, circle(32, 12.5, 1.5), pal::blue, false);
                     }});
    }
    v.push_back({pal::pink, [](QPainter& p) { draw_strawberry(p, false); }});
    v.push_back({pal::leaf, [](QPainter& p) {
                     // Eight petals at 45 degree steps, 12 pixels from the middle; i = 2 sits at
                     // (32, 40), straight below, since y grows downwards. The yellow disc has to
                     // follow, as it covers the petals' inner edges.
                     for (int i = 0; i < 8; ++i) {
                         const double a = i * M_PI / 4;
                         shade(p, circle(32 + 12 * std::cos(a), 28 + 12 * std::sin(a), 7),
                               pal::white);
                     }
                     shade(p, circle(32, 28, 8), pal::yellow);
                     draw_face(p, 32, 27, 4, Eyes::round, Mouth::smile, pal::ink, true);
                     line(p, 32, 44, 32, 60, pal::green, 2);
                     shade(p, ellipse(33, 48, 10, 5), pal::green);
                 }});
    {
        Chibi c =
            look(pal::moss, pal::brown, Hair::none, Hat::helmet, Body::coat, Held::gun, pal::gold);
        c.eyes = Eyes::angry;
        v.push_back({pal::tan, [c](QPainter& p) { draw_chibi(p, c); }});
    }
    {
        Chibi c =
            look(pal::wine, pal::ink, Hair::wild, Hat::crown, Body::coat, Held::sword, pal::gold);
        c.back = Back::cape;
        c.eyes = Eyes::angry;
        v.push_back({pal::red, [c](QPainter& p) { draw_chibi(p, c); }});
    }
    {
        Chibi c = look(pal::violet, pal::wine, Hair::long_, Hat::crown, Body::dress, Held::fan,
                       pal::rose);
        c.back = Back::cape;
        v.push_back({pal::violet, [c](QPainter& p) { draw_chibi(p, c); }});
    }
    {
        Chibi c =
            look(pal::lilac, pal::wine, Hair::bob, Hat::flower, Body::dress, Held::none, pal::pink);
        v.push_back({pal::pink, [c](QPainter& p) { draw_chibi(p, c); }});
    }
    {
        Chibi c =
            look(pal::blue, pal::gold, Hair::spiky, Hat::none, Body::armor, Held::shield, pal::sky);
        c.back = Back::cape;
        c.accent = pal::red;
        v.push_back({pal::sky, [c](QPainter& p) {
                         draw_chibi(p, c);
                         line(p, 46, 20, 54, 44, pal::ice, 2);
                     }});
    }
    return v;
}

QImage strip() {
    QImage img = canvas(640, 64);
    QPainter p(&img);
    const auto figs = figures();
    // The count is tied to both the ten entries of figures() and the 640 pixel width. Indexing is
    // unchecked, so removing a figure without lowering it would read past the end.
    for (int k = 0; k < 10; ++k) {
        p.save();
        // The clip is set before the translation, so it is in strip coordinates: k = 3 allows x
        // from 192 to 255. Set afterwards, it would be shifted twice. It keeps a figure from
        // spilling onto its neighbours.
        p.setClipRect(64 * k, 0, 64, 64);
        p.translate(64 * k, 0);
        figure_tile(p, figs[k].first, figs[k].second);
        p.restore();
    }
    return img;
}

// Needs no clip, unlike strip(), because the image's own edges cut off whatever sticks out.
QImage tile(const QColor& back, const Paint& fig) {
    QImage img = canvas(64, 64);
    QPainter p(&img);
    figure_tile(p, back, fig);
    return img;
}

// The emblem is painted unscaled in badge pixels and isn't clipped. To stay on the dark disc it
// must keep within 11 pixels of (15, 15); the rim is the 3 pixels beyond.
QImage badge(const QColor& rim, const Paint& emblem) {
    QImage img = canvas(30, 30, QColor(0x40, 0x80, 0x80));
    QPainter p(&img);
    crisp(p);
    p.setPen(Qt::NoPen);
    shade(p, circle(15, 15, 14), rim);
    shade(p, circle(15, 15, 11), pal::night);
    emblem(p);
    return img;
}

} // namespace

// Nothing is painted here: each entry carries a function that makes its image when called. The
// stated width and height must be kept equal to the canvas that function creates.
void add_toy_pictures(PictureSet& set) {
    set.push_back({"f", 640, 64, strip});
    set.push_back({"toy16", 64, 64, [] { // ローズ: a rose
                       return tile(pal::rose, [](QPainter& p) {
                           // Drawn before the petals so that they hide its upper end.
                           line(p, 32, 30, 32, 60, pal::green, 2);
                           shade(p, ellipse(33, 42, 12, 6), pal::green);
                           shade(p, ellipse(19, 40, 12, 6), pal::green);
                           for (int i = 0; i < 6; ++i) {
                               const double a = i * M_PI / 3;
                               shade(p, circle(32 + 8 * std::cos(a), 22 + 7 * std::sin(a), 7),
                                     pal::red);
                           }
                           shade(p, circle(32, 22, 6), pal::rose);
                           flat(p, circle(32, 22, 2), pal::wine, false);
                       });
                   }});
    set.push_back({"toy17", 64, 64, [] { // ニュース: the paperboy
                       return tile(pal::yellow, [](QPainter& p) {
                           Chibi c = look(pal::blue, pal::orange, Hair::spiky, Hat::beret,
                                          Body::tunic, Held::none, pal::red);
                           c.mouth = Mouth::open;
                           draw_chibi(p, c);
                           shade(p, rect(38, 34, 16, 12), pal::white);
                           for (int i = 0; i < 4; ++i)
                               flat(p, rect(40, 36 + i * 2.5, 12, 1), pal::grey, false);
                       });
                   }});
    set.push_back({"toy99", 64, 64, [] { // 林: a little grove with a cat in it
                       return tile(pal::green, [](QPainter& p) {
                           // Trees stand at x = 16, 32 and 48, the middle crown 6 pixels higher.
                           // Crowns are 22 wide but 16 apart, so each overlaps the one before it.
                           for (int i = 0; i < 3; ++i) {
                               const double x = 16 + i * 16;
                               shade(p, rect(x - 2, 38, 4, 20), pal::brown);
                               shade(p, circle(x, 30 - (i % 2) * 6, 11),
                                     i % 2 ? pal::green : pal::moss);
                           }
                           draw_cat(p, 32, 60, 14, pal::orange);
                       });
                   }});
    set.push_back(
        {"em27", 30, 30, [] { // attributes: a wheel of colours
             return badge(pal::gold, [](QPainter& p) {
                 const QColor cs[] = {pal::red, pal::orange, pal::yellow, pal::leaf, pal::teal,
                                      pal::sky, pal::blue,   pal::violet, pal::rose, pal::white};
                 // Must match the number of colours in cs. Steps are 36 degrees, so i = 5 puts the
                 // sky dot at (8, 15), opposite the red one at (22, 15).
                 for (int i = 0; i < 10; ++i) {
                     const double a = i * 2 * M_PI / 10;
                     flat(p, circle(15 + 7 * std::cos(a), 15 + 7 * std::sin(a), 2), cs[i], false);
                 }
             });
         }});
    set.push_back(
        {"em28", 30, 30, [] { // time: an hourglass
             return badge(pal::sky, [](QPainter& p) {
                 // The waist (15, 15) is visited twice, which turns one outline into two triangles
                 // meeting at a point.
                 flat(p, poly({{9, 7}, {21, 7}, {15, 15}, {21, 23}, {9, 23}, {15, 15}}), pal::ice);
                 flat(p, poly({{11, 9}, {19, 9}, {15, 13}}), pal::yellow, false);
                 flat(p, poly({{15, 18}, {19, 22}, {11, 22}}), pal::yellow, false);
                 // The end bars come last to cover the glass edges at y = 7 and y = 23.
                 flat(p, rect(8, 6, 14, 2), pal::brown);
                 flat(p, rect(8, 22, 14, 2), pal::brown);
             });
         }});
    set.push_back({"em29", 30, 30, [] { // items: a treasure chest
                       return badge(pal::orange, [](QPainter& p) {
                           shade(p, rect(8, 12, 14, 10), pal::brown);
                           shade(p, rect(8, 8, 14, 5), pal::orange);
                           // The clasp spans y 12 to 16, across the seam where lid and box
                           // overlap, so it is painted after both.
                           flat(p, rect(14, 12, 2, 4), pal::yellow, false);
                       });
                   }});
    set.push_back({"em30", 30, 30, [] { // stars
                       return badge(pal::yellow,
                                    [](QPainter& p) { shade(p, star(15, 16, 9, 4), pal::yellow); });
                   }});
    set.push_back(
        {"em31", 30, 30, [] { // level: a crown
             return badge(pal::rose, [](QPainter& p) {
                 shade(p, poly({{7, 21}, {7, 10}, {11, 15}, {15, 8}, {19, 15}, {23, 10}, {23, 21}}),
                       pal::gold);
                 dot(p, 15, 17, pal::red);
             });
         }});
}

} // namespace media
