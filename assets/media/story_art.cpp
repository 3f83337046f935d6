// Story 0, the ending: eight scene pictures (112 x 80, shown four times enlarged) from the
// empty top of the tower to the first star of a new universe, and the six portraits of its
// cast (128 x 128), in the order the story's script names them.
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

void big_clock(QPainter& p, double cx, double cy, double r) {
    shade(p, circle(cx, cy, r), pal::gold);
    shade(p, circle(cx, cy, r - 2), pal::white, false);
    for (int i = 0; i < 12; ++i)
        dot(p, cx + (r - 4) * std::cos(i * M_PI / 6), cy + (r - 4) * std::sin(i * M_PI / 6),
            pal::ink);
    line(p, cx, cy, cx, cy - r + 5, pal::ink);
    line(p, cx, cy, cx + r * 0.4, cy + 2, pal::ink);
}

// The top of the tower: a battlemented platform across the bottom of the scene.
void tower_top(QPainter& p) {
    shade(p, rect(0, 64, 112, 16), pal::lilac);
    for (int i = 0; i < 8; ++i) shade(p, rect(2 + i * 14, 58, 8, 7), pal::lilac);
}

Chibi old_man(bool devil) {
    Chibi c;
    c.hair = pal::white;
    c.hair_style = Hair::bob;
    c.beard = true;
    c.hat = devil ? Hat::tophat : Hat::none;
    c.cloth = devil ? pal::ink : pal::brown;
    c.cloth2 = devil ? pal::red : pal::tan;
    c.body = devil ? Body::suit : Body::robe;
    c.held = devil ? Held::pipe : Held::staff;
    c.accent = devil ? pal::red : pal::leaf;
    c.eyes = Eyes::closed;
    return c;
}

std::vector<Paint> scenes() {
    std::vector<Paint> v;
    v.push_back([](QPainter& p) { // 1: nothing on the tower's top but a stopped clock and a star
        sky(p, area, pal::ink, pal::deep, 2);
        stars(p, area, 1, 40);
        big_clock(p, 78, 30, 18);
        tower_top(p);
        figure_at(p, hero_look(), 36, 66, 26);
        glow(p, 52, 62, 6, pal::yellow, 3);
        shade(p, star(52, 62, 3, 1.3), pal::yellow, false);
    });
    v.push_back([](QPainter& p) { // 2: the old man with his pipe, smiling
        sky(p, area, pal::night, pal::violet, 2);
        stars(p, area, 2, 36);
        moon(p, 18, 16, 8);
        tower_top(p);
        figure_at(p, hero_look(), 34, 66, 24);
        figure_at(p, old_man(true), 74, 66, 30);
        for (int i = 0; i < 4; ++i) dot(p, 86 + i * 2, 34 - i * 3, pal::grey);
    });
    v.push_back([](QPainter& p) { // 3: the gathered stars rise to the sky
        sky(p, area, pal::ink, pal::blue, 2);
        stars(p, area, 3, 30, false);
        hills(p, area, 78, 10, 3, pal::night);
        tower(p, 20, 80, 12, 40, shadow(pal::lilac), pal::violet);
        Rng rng(33);
        for (int i = 0; i < 14; ++i) {
            const double x = 30 + rng.below(80), y = 10 + rng.below(56);
            for (int k = 1; k < 6; ++k) dot(p, x, y + k * 2, mix(pal::yellow, pal::deep, k / 6.0));
            shade(p, star(x, y, 2.5 + (i % 3), 1.2), pal::yellow, false);
        }
    });
    v.push_back([](QPainter& p) { // 4: ヂャウ and the cats on the hill, looking up
        sky(p, area, pal::night, pal::deep, 2);
        stars(p, area, 4, 50);
        shade(p, ellipse(-20, 56, 152, 50), pal::moss);
        small_jau(p, 40, 66, 20, 2);
        draw_cat(p, 62, 66, 12, pal::white);
        draw_cat(p, 76, 67, 12, pal::orange);
        draw_cat(p, 90, 66, 12, pal::grey);
        draw_cat(p, 22, 67, 11, pal::ink, pal::yellow);
        twinkle(p, 56, 14, 2, pal::yellow);
    });
    v.push_back([](QPainter& p) { // 5: グーグー asleep in the moon room, hugging a pillow
        sky(p, area, pal::deep, pal::lilac, 2);
        stars(p, area, 5, 30);
        shade(p, circle(56, 96, 48).subtracted(circle(56, 120, 44)), pal::yellow);
        shade(p, rect(20, 56, 72, 10), pal::sky);
        p.save();
        p.translate(56, 62);
        p.scale(0.6, 0.6);
        p.translate(-32, -60);
        draw_sheep(p, pal::white, pal::sky);
        p.restore();
        shade(p, ellipse(60, 46, 16, 10), pal::pink);
    });
    v.push_back([](QPainter& p) { // 6: the old folk of the snake charmers' village look up
        sky(p, area, pal::deep, pal::rose, 2);
        stars(p, QRect(0, 0, 112, 40), 6, 24);
        hills(p, area, 64, 8, 6, pal::moss);
        for (int i = 0; i < 3; ++i) house(p, 4 + i * 14, 64, 10, 9, pal::tan, pal::red, true);
        p.fillRect(QRect(0, 64, 112, 16), pal::green);
        figure_at(p, old_man(false), 66, 74, 28);
        Chibi g;
        g.hair = pal::white;
        g.hair_style = Hair::bun;
        g.cloth = pal::violet;
        g.body = Body::dress;
        g.eyes = Eyes::closed;
        figure_at(p, g, 88, 74, 24);
    });
    v.push_back([](QPainter& p) { // 7: the universe folds like a book; a small star in two hands
        p.fillRect(area, pal::ink);
        shade(p, poly({{0, 0}, {40, 8}, {40, 72}, {0, 80}}), pal::night, false);
        shade(p, poly({{112, 0}, {72, 8}, {72, 72}, {112, 80}}), pal::night, false);
        glow(p, 56, 40, 24, pal::yellow, 6);
        shade(p, ellipse(44, 42, 12, 10), pal::skin);
        shade(p, ellipse(56, 42, 12, 10), pal::skin);
        shade(p, star(56, 38, 6, 2.6), pal::yellow);
    });
    v.push_back([](QPainter& p) { // 8: the new universe's first star, with a snake and ヂャウ
        sky(p, area, pal::night, pal::sky, 2);
        p.fillRect(QRect(0, 58, 112, 22), pal::blue);
        for (int i = 0; i < 10; ++i)
            p.fillRect(QRect(6 + i * 11, 62 + (i % 3) * 5, 6, 1), pal::ice);
        glow(p, 56, 30, 18, pal::white, 5);
        shade(p, star(56, 30, 8, 3.5), pal::yellow);
        for (int i = 0; i < 7; ++i)
            shade(p, circle(30 + i * 2.4, 40 + 3 * std::sin(i), 1.8), pal::leaf, false);
        small_jau(p, 84, 46, 12, 2);
    });
    return v;
}

QImage face(int k) {
    switch (k) {
    case 0: // the snake charmer's child, the hero
        return portrait(hero_look(), 128, pal::deep, pal::blue, 81);
    case 1: { // メフィスト, the old man with the pipe
        Chibi c = old_man(true);
        c.hat = Hat::horns;
        c.horn = pal::dark;
        c.eyes = Eyes::closed;
        return portrait(c, 128, pal::wine, pal::violet, 82);
    }
    case 2: { // ソルディン
        Chibi c = hero_look();
        c.snake = false;
        c.hair = pal::gold;
        c.cloth = pal::white;
        c.body = Body::armor;
        c.accent = pal::blue;
        c.eyes = Eyes::wink;
        c.mouth = Mouth::open;
        return portrait(c, 128, pal::blue, pal::sky, 83);
    }
    case 3: { // ヂャウ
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
    case 4: { // グーグー
        QImage img = canvas(128, 128);
        QPainter p(&img);
        crisp(p);
        p.setPen(Qt::NoPen);
        sky(p, QRect(0, 0, 128, 128), pal::deep, pal::lilac, 4);
        stars(p, QRect(0, 0, 128, 60), 85, 20);
        p.translate(64, 130);
        p.scale(2.0, 2.0);
        p.translate(-32, -60);
        draw_sheep(p, pal::white, pal::sky);
        return img;
    }
    default: // ガニメデ・シシ, the old man of the village
        return portrait(old_man(false), 128, pal::moss, pal::leaf, 86);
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
