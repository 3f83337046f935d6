// Story 0, the ending: eight scene pictures (112 x 80, shown four times enlarged) that follow
// the hero from the little town to the top of the tower and up to the stars, and the six
// portraits of its cast (128 x 128).
#include "beasts.hpp"
#include "picture_set.hpp"
#include "portrait.hpp"
#include "scenery.hpp"

#include <cmath>

namespace media {

namespace {

using Paint = std::function<void(QPainter&)>;

const QRect area(0, 0, 112, 80);

QImage scene(const Paint& paint) {
    QImage img = canvas(112, 80);
    QPainter p(&img);
    crisp(p);
    p.setPen(Qt::NoPen);
    paint(p);
    return img;
}

void small_jau(QPainter& p, double x, double y, double h, int mood) {
    p.save();
    p.translate(x, y);
    p.scale(h / 60.0, h / 60.0);
    p.translate(-32, -58);
    draw_jau(p, mood, pal::orange);
    p.restore();
}

std::vector<Paint> scenes() {
    std::vector<Paint> v;
    v.push_back([](QPainter& p) { // departure from the little town under the stars
        sky(p, area, pal::night, pal::deep, 2);
        stars(p, area, 1, 50);
        moon(p, 90, 14, 7);
        hills(p, area, 62, 10, 2, pal::moss);
        for (int i = 0; i < 4; ++i)
            house(p, 4 + i * 14, 64 - (i % 2) * 2, 10, 9, i % 2 ? pal::tan : pal::white,
                  i % 2 ? pal::blue : pal::red, true);
        p.fillRect(QRect(0, 64, 112, 16), pal::green);
        for (int i = 0; i < 10; ++i) p.fillRect(QRect(60 + i * 5, 74 - i, 3, 2), pal::tan);
        figure_at(p, hero_look(), 76, 72, 22);
        small_jau(p, 90, 74, 10, 1);
    });
    v.push_back([](QPainter& p) { // the cat café
        sky(p, area, pal::wine, pal::orange, 2);
        p.fillRect(QRect(0, 54, 112, 26), pal::brown);
        p.fillRect(QRect(0, 54, 112, 3), light(pal::brown));
        for (int i = 0; i < 3; ++i) {
            glow(p, 20 + i * 36, 8, 10, pal::yellow, 3);
            line(p, 20 + i * 36, 0, 20 + i * 36, 5, pal::ink);
        }
        shade(p, rect(6, 22, 30, 20), pal::ice);
        for (int i = 0; i < 4; ++i) dot(p, 10 + i * 7, 28 + (i % 2) * 6, pal::yellow);
        draw_cat(p, 20, 56, 14, pal::white);
        draw_cat(p, 98, 56, 16, pal::grey);
        draw_cat(p, 60, 54, 10, pal::ink, pal::yellow);
        figure_at(p, hero_look(), 44, 70, 24);
        shade(p, rect(70, 46, 8, 8), pal::white);
        flat(p, rect(71, 46, 6, 2), pal::brown, false);
        for (int i = 0; i < 3; ++i) dot(p, 73 + i, 42 - i * 2, pal::grey);
    });
    v.push_back([](QPainter& p) { // the mine
        p.fillRect(area, QColor(0x1c, 0x14, 0x20));
        glow(p, 60, 44, 34, pal::orange, 5);
        shade(p, poly({{0, 0}, {112, 0}, {112, 14}, {80, 20}, {50, 12}, {20, 22}, {0, 16}}),
              pal::brown);
        for (int i = 0; i < 5; ++i) {
            shade(p, poly({{8.0 + i * 24, 22.0}, {12.0 + i * 24, 12.0}, {16.0 + i * 24, 22.0}}),
                  i % 2 ? pal::sky : pal::lilac);
        }
        line(p, 0, 74, 112, 70, pal::steel);
        line(p, 0, 78, 112, 74, pal::steel);
        for (int i = 0; i < 12; ++i) p.fillRect(QRect(i * 10, 72 - i / 3, 3, 7), pal::brown);
        shade(p, poly({{74, 52}, {102, 52}, {98, 66}, {78, 66}}), pal::steel);
        for (int i = 0; i < 4; ++i)
            shade(p, circle(80 + i * 6, 50, 3), i % 2 ? pal::gold : pal::sky, false);
        Chibi h = hero_look();
        h.held = Held::lantern;
        figure_at(p, h, 50, 74, 26);
    });
    v.push_back([](QPainter& p) { // the tower
        sky(p, area, pal::blue, pal::sky, 2);
        for (int i = 0; i < 5; ++i)
            shade(p, ellipse(i * 26 - 6, 58 + (i % 2) * 4, 30, 14), pal::white, false);
        tower(p, 56, 80, 34, 62, pal::lilac, pal::violet);
        for (int i = 0; i < 3; ++i) shade(p, ellipse(i * 44 - 10, 70, 40, 14), pal::white, false);
        figure_at(p, hero_look(), 20, 76, 16);
    });
    v.push_back([](QPainter& p) { // the tower's top under a huge moon
        sky(p, area, pal::ink, pal::violet, 2);
        stars(p, area, 5, 40);
        moon(p, 56, 40, 30);
        shade(p, rect(28, 64, 56, 16), pal::lilac);
        for (int i = 0; i < 7; ++i) shade(p, rect(28 + i * 8, 60, 5, 5), pal::lilac);
        Chibi h = hero_look();
        h.held = Held::big_sword;
        figure_at(p, h, 56, 66, 26);
    });
    v.push_back([](QPainter& p) { // farewell with ヂャウ
        sky(p, area, pal::violet, pal::rose, 2);
        stars(p, QRect(0, 0, 112, 30), 6, 16);
        p.fillRect(QRect(0, 62, 112, 18), pal::moss);
        for (int i = 0; i < 14; ++i)
            dot(p, 4 + i * 8, 66 + (i % 3) * 4, i % 2 ? pal::pink : pal::yellow);
        Chibi h = hero_look();
        h.held = Held::none;
        h.eyes = Eyes::closed;
        figure_at(p, h, 42, 72, 34);
        small_jau(p, 74, 74, 22, 2);
        for (int i = 0; i < 3; ++i) {
            const double x = 54 + i * 6, y = 26 - i * 5;
            flat(p, poly({{x, y}, {x + 2, y - 2}, {x + 4, y}, {x + 2, y + 3}}), pal::rose, false);
        }
    });
    v.push_back([](QPainter& p) { // the hero rises to the stars
        sky(p, area, pal::ink, pal::deep, 2);
        stars(p, area, 7, 70);
        for (int i = 0; i < 40; ++i) {
            const double t = i / 40.0;
            dot(p, 56 + 10 * std::sin(t * 9), 80 - t * 56, mix(pal::yellow, pal::ice, t));
        }
        glow(p, 56, 22, 14, pal::ice, 4);
        shade(p, star(56, 22, 9, 4), pal::yellow);
        for (int i = 0; i < 6; ++i) twinkle(p, 14 + i * 17, 30 + (i % 3) * 14, 2, pal::yellow);
        hills(p, area, 80, 8, 4, pal::night);
    });
    v.push_back([](QPainter& p) { // a quiet dawn
        sky(p, area, pal::deep, pal::orange, 2);
        glow(p, 56, 66, 26, pal::yellow, 5);
        shade(p, star(84, 16, 4, 1.8), pal::white, false);
        hills(p, area, 70, 10, 8, pal::wine);
        tower(p, 94, 70, 10, 30, shadow(pal::lilac), pal::violet);
        p.fillRect(QRect(0, 68, 112, 12), shadow(pal::wine));
        for (int i = 0; i < 5; ++i) house(p, 6 + i * 12, 70, 8, 7, pal::dark, pal::ink, i % 2);
        small_jau(p, 60, 78, 10, 1);
    });
    return v;
}

QImage face(int k) {
    Chibi c;
    switch (k) {
    case 1: { // ヂャウ
        QImage img = canvas(128, 128);
        QPainter p(&img);
        crisp(p);
        p.setPen(Qt::NoPen);
        sky(p, QRect(0, 0, 128, 128), pal::sky, pal::pink, 4);
        p.translate(64, 132);
        p.scale(2.0, 2.0);
        p.translate(-32, -58);
        draw_jau(p, 1, pal::orange);
        return img;
    }
    case 0: // the hero
        return portrait(hero_look(), 128, pal::deep, pal::blue, 81);
    case 2: // the wise old spirit
        c.hair = pal::lilac;
        c.hair_style = Hair::long_;
        c.beard = true;
        c.cloth = pal::teal;
        c.hat = Hat::halo;
        c.eyes = Eyes::closed;
        c.body = Body::robe;
        return portrait(c, 128, pal::night, pal::teal, 82);
    case 3: // the cat knight
        c.hair = pal::orange;
        c.hair_style = Hair::bob;
        c.hat = Hat::cat_ears;
        c.cloth = pal::steel;
        c.body = Body::armor;
        c.mouth = Mouth::cat;
        c.accent = pal::red;
        return portrait(c, 128, pal::wine, pal::orange, 83);
    case 4: // the star maiden
        c.hair = pal::yellow;
        c.hair_style = Hair::long_;
        c.hat = Hat::tiara;
        c.cloth = pal::white;
        c.cloth2 = pal::sky;
        c.body = Body::dress;
        c.eye = pal::blue;
        return portrait(c, 128, pal::violet, pal::lilac, 84);
    default: // the mysterious rival
        c.hair = pal::ink;
        c.hair_style = Hair::wild;
        c.skin = pal::white;
        c.cloth = pal::ink;
        c.body = Body::coat;
        c.eyes = Eyes::mask;
        c.mouth = Mouth::flat;
        c.back = Back::cape;
        c.accent = pal::wine;
        return portrait(c, 128, pal::ink, pal::wine, 85);
    }
}

} // namespace

void add_story_pictures(PictureSet& set) {
    const auto all = scenes();
    for (int k = 0; k < 8; ++k) {
        const Paint s = all[k];
        set.push_back({"story0_" + std::to_string(k + 1), 112, 80, [s] { return scene(s); }});
    }
    for (int k = 0; k < 6; ++k)
        set.push_back({"face" + std::to_string(k + 1), 128, 128, [k] { return face(k); }});
}

} // namespace media
