// The home's paintings (pic20..pic28, shown 133 x 269, and their small frame pic_box), the
// four ending portraits (pic0..pic3) and the ending picture title.bmp.
#include "beasts.hpp"
#include "picture_set.hpp"
#include "portrait.hpp"
#include "scenery.hpp"

#include <cmath>

namespace media {

namespace {

using Paint = std::function<void(QPainter&)>;

constexpr int pw = 133, ph = 269;

// The frame is painted last so that it covers whatever the scene lets run to the edges. Scenes
// start with the pen off.
QImage painting(const Paint& scene) {
    QImage img = canvas(pw, ph);
    QPainter p(&img);
    crisp(p);
    p.setPen(Qt::NoPen);
    scene(p);
    frame(p, QRect(0, 0, pw, ph), 6);
    return img;
}

const QRect all(0, 0, pw, ph);

// The head sits at (x, y) and the tail runs right and upwards, one square per pixel of x,
// shrinking from 5 px to about 2 while it fades from c towards deep. len is thus a width, not the
// slanted length: a comet at (28, 80) with len 90 ends at x = 117, y about 31. The star goes on
// last to cover the thick end.
void comet(QPainter& p, double x, double y, double len, const QColor& c) {
    for (int i = 0; i < len; ++i) {
        const double t = i / len;
        p.fillRect(QRectF(x + i, y - i * 0.55, 2 + (1 - t) * 3, 2 + (1 - t) * 3),
                   mix(c, pal::deep, t));
    }
    shade(p, star(x, y, 7, 3), pal::yellow, false);
}

// Index k becomes picture 20 + k in add_painting_pictures(), so the order decides the file names.
// The vector starts as nine empty functions and each slot must be filled, since calling an empty
// std::function throws.
std::vector<Paint> scenes() {
    std::vector<Paint> v(9);
    v[0] = [](QPainter& p) { // 20 ミサイリスト神話
        sky(p, all, pal::night, pal::blue);
        stars(p, all, 20, 80);
        comet(p, 28, 80, 90, pal::ice);
        hills(p, all, 230, 40, 3, pal::moss);
        Chibi h = hero_look();
        h.held = Held::big_sword;
        figure_at(p, h, 66, 228, 70);
    };
    v[1] = [](QPainter& p) { // 21 ビクトリー
        sky(p, all, pal::wine, pal::red);
        // Wrapped multiples scatter the stars without a random source, with x in 14..123 and y in
        // 20..249. For i = 3, x = 14 + 123 % 110 = 27 and y = 20 + 201 % 230 = 221.
        for (int i = 0; i < 12; ++i)
            shade(p, star(14 + (i * 41) % 110, 20 + (i * 67) % 230, 4, 1.8), pal::gold, false);
        p.save();
        // Together with the two calls below, this enlarges the design 1.8 times and puts its point
        // (32, 60) on (66, 200). The crown is drawn under the same transform, so its tip at (32,
        // 0) lands on (66, 92) and follows the cat if these numbers change.
        p.translate(66, 200);
        p.scale(1.8, 1.8);
        p.translate(-32, -60);
        draw_big_cat(p, pal::white, false, Hat::none, pal::white);
        shade(p, poly({{22, 12}, {22, 2}, {27, 7}, {32, 0}, {37, 7}, {42, 2}, {42, 12}}),
              pal::gold);
        p.restore();
        shade(p, rect(20, 208, 93, 40), pal::gold);
        flat(p, rect(24, 214, 85, 4), light(pal::gold), false);
    };
    v[2] = [](QPainter& p) { // 22 シューティング・スター
        sky(p, all, pal::night, pal::violet);
        stars(p, all, 22, 120);
        comet(p, 40, 60, 70, pal::yellow);
        comet(p, 80, 130, 40, pal::sky);
        hills(p, all, 250, 30, 5, pal::deep);
        Chibi k;
        k.cloth = pal::orange;
        k.hair_style = Hair::bob;
        figure_at(p, k, 60, 236, 26);
    };
    v[3] = [](QPainter& p) { // 23 エウテルペ
        sky(p, all, pal::ice, pal::pink);
        for (int x : {14, 100}) {
            shade(p, rect(x, 50, 18, 200), pal::white);
            shade(p, rect(x - 3, 44, 24, 8), pal::white);
        }
        Chibi m;
        m.cloth = pal::white;
        m.cloth2 = pal::sky;
        m.hair = pal::gold;
        m.hair_style = Hair::long_;
        m.hat = Hat::flower;
        m.accent = pal::leaf;
        m.body = Body::robe;
        m.eyes = Eyes::closed;
        figure_at(p, m, 66, 240, 110);
        // Painted after the figure so that it lies in front; the four strings at x = 92 to 104
        // stay within its slanted sides.
        shade(p, poly({{86, 170}, {106, 160}, {110, 214}, {90, 214}}), pal::gold);
        for (int i = 0; i < 4; ++i) line(p, 92 + i * 4, 172, 92 + i * 4, 210, pal::white);
    };
    v[4] = [](QPainter& p) { // 24 夢
        sky(p, all, pal::deep, pal::lilac);
        stars(p, all, 24, 60);
        moon(p, 96, 44, 18);
        for (int i = 0; i < 7; ++i)
            shade(p, circle(14 + i * 17, 214 + (i % 2) * 6, 16), pal::white, false);
        // Covers the lower part of the puffs, leaving a bumpy cloud top over a solid white floor.
        // The height ph runs past the bottom edge, where the painter clips it.
        p.fillRect(QRect(0, 220, pw, ph), pal::white);
        p.save();
        p.translate(66, 214);
        p.scale(1.6, 1.6);
        p.translate(-32, -60);
        draw_sheep(p, pal::white, pal::sky);
        p.restore();
    };
    v[5] = [](QPainter& p) { // 25 エリス
        sky(p, all, pal::sky, pal::leaf);
        for (int i = 0; i < 3; ++i)
            tree(p, 20 + i * 46, 170 - (i % 2) * 20, 60, i % 2 ? pal::green : pal::moss);
        for (int i = 0; i < 8; ++i)
            shade(p, circle(10 + (i * 29) % 115, 80 + (i * 37) % 70, 3), pal::red, false);
        p.fillRect(QRect(0, 200, pw, ph), pal::green);
        Chibi e;
        e.cloth = pal::rose;
        e.cloth2 = pal::white;
        e.hair = pal::orange;
        e.hair_style = Hair::twin;
        e.body = Body::dress;
        e.held = Held::orb;
        e.accent = pal::gold;
        e.eyes = Eyes::wink;
        figure_at(p, e, 66, 250, 100);
    };
    v[6] = [](QPainter& p) { // 26 魔女
        sky(p, all, pal::night, pal::deep);
        stars(p, all, 26, 90);
        moon(p, 66, 100, 46);
        line(p, 20, 128, 106, 100, pal::brown, 3);
        for (int i = 0; i < 6; ++i) line(p, 106, 100, 120, 92 + i * 3, pal::tan, 1);
        Chibi w;
        w.cloth = pal::ink;
        w.hat = Hat::witch;
        w.hair = pal::violet;
        w.hair_style = Hair::long_;
        w.body = Body::dress;
        w.cloth2 = pal::violet;
        w.accent = pal::yellow;
        w.eyes = Eyes::wink;
        figure_at(p, w, 66, 122, 50);
        // y = 103 is the height of the broomstick at x = 96, as 128 - 28 * 76 / 86 is about 103.3.
        // If the stick moves, the cat must move too.
        draw_cat(p, 96, 103, 12, pal::ink, pal::yellow);
        hills(p, all, 262, 26, 9, pal::ink);
        for (int i = 0; i < 5; ++i) house(p, 8 + i * 24, 262, 10, 10, pal::dark, pal::ink, true);
    };
    v[7] = [](QPainter& p) { // 27 聖戦士・別れの曲
        sky(p, all, pal::violet, pal::orange);
        // The glow reaches down to y = 230, so it comes before the hills and the ground fill from
        // y = 214, which cover its lower part. Passing orange keeps glow() from taking the
        // background colour from the picture.
        glow(p, 66, 190, 40, pal::yellow, 5, pal::orange);
        hills(p, all, 214, 20, 11, pal::wine);
        p.fillRect(QRect(0, 214, pw, ph), shadow(pal::wine));
        line(p, 30, 236, 36, 196, pal::ice, 2);
        line(p, 26, 204, 40, 206, pal::gold, 2);
        Chibi k;
        k.cloth = pal::steel;
        k.body = Body::armor;
        k.back = Back::cape;
        k.accent = pal::red;
        k.hat = Hat::helmet;
        k.hair_style = Hair::none;
        k.eyes = Eyes::closed;
        figure_at(p, k, 82, 240, 64);
        for (int i = 0; i < 5; ++i) {
            const double x = 18 + i * 22, y = 60 + (i % 2) * 18;
            line(p, x + 4, y, x + 4, y - 9, pal::white);
            flat(p, ellipse(x, y - 1, 5, 4), pal::white, false);
        }
    };
    v[8] = [](QPainter& p) { // 28 ガニメデ・シシ
        sky(p, all, pal::ink, pal::night);
        stars(p, all, 28, 80);
        shade(p, circle(80, 70, 46), pal::tan, false);
        for (int i = 0; i < 5; ++i)
            p.fillRect(QRectF(36, 44 + i * 12, 92, 4), mix(pal::tan, pal::brown, 0.5));
        // The centre lies below the picture, so only the top arc shows, from y = 190 down, as
        // curved ground.
        shade(p, circle(66, 300, 110), pal::grey);
        // The lion: a maned beast made of the cat kit with a big mane.
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 30 degrees close the ring. Neighbours are at most about 13.5 px
            // apart with a radius of 10, so the tufts overlap. The cat is painted afterwards, over
            // the middle; its transform and the ring's centre (66, 168) must be moved together.
            const double a = i * M_PI / 6;
            shade(p, circle(66 + 26 * std::cos(a), 168 + 24 * std::sin(a), 10), pal::orange);
        }
        p.save();
        p.translate(66, 214);
        p.scale(1.5, 1.5);
        p.translate(-32, -60);
        draw_big_cat(p, pal::gold, false, Hat::none, pal::gold);
        p.restore();
    };
    return v;
}

QImage frame_icon() {
    QImage img = canvas(40, 80);
    QPainter p(&img);
    crisp(p);
    p.setPen(Qt::NoPen);
    sky(p, QRect(0, 0, 40, 80), pal::deep, pal::sky, 3);
    stars(p, QRect(0, 0, 40, 40), 99, 10, false);
    hills(p, QRect(0, 0, 40, 80), 74, 16, 4, pal::green);
    moon(p, 26, 20, 5);
    frame(p, QRect(0, 0, 40, 80), 4);
    return img;
}

// Cases 0 to 2 only describe a figure and share the portrait() call at the end, while the default
// branch paints a big cat itself and returns early. k also indexes both colour tables, so it must
// be 0 to 3.
QImage ending_portrait(int k) {
    const QColor tops[] = {pal::blue, pal::violet, pal::rose, pal::wine};
    const QColor bottoms[] = {pal::sky, pal::lilac, pal::pink, pal::orange};
    Chibi c;
    switch (k) {
    case 0: // ソルディン・スターダンス
        c = hero_look();
        c.snake = false;
        c.hair = pal::gold;
        c.cloth = pal::white;
        c.accent = pal::blue;
        c.body = Body::armor;
        break;
    case 1: // スター・スターダンス
        c.hair = pal::yellow;
        c.hair_style = Hair::twin;
        c.cloth = pal::blue;
        c.hat = Hat::tiara;
        c.eyes = Eyes::wink;
        break;
    case 2: // ラアラ・スターダンス
        c.hair = pal::lilac;
        c.hair_style = Hair::long_;
        c.cloth = pal::rose;
        c.body = Body::dress;
        c.hat = Hat::flower;
        c.accent = pal::white;
        c.eyes = Eyes::closed;
        break;
    default: { // ビクトリードール
        QImage img = canvas(96, 96);
        QPainter p(&img);
        crisp(p);
        p.setPen(Qt::NoPen);
        sky(p, QRect(0, 0, 96, 96), tops[k], bottoms[k], 4);
        // Puts the design point (32, 60) at y = 104, 8 px below the picture, so the design is
        // cropped from about y = 56 down.
        p.translate(48, 104);
        p.scale(2.1, 2.1);
        p.translate(-32, -60);
        draw_big_cat(p, pal::white, false, Hat::none, pal::white);
        shade(p, poly({{20, 44}, {32, 38}, {44, 44}, {32, 50}}), pal::red);
        return img;
    }
    }
    return portrait(c, 96, tops[k], bottoms[k], 70 + k);
}

// The ending picture, painted at half size and doubled for chunky pixels.
QImage ending() {
    QImage half = canvas(271, 187);
    {
        // The painter lives only in this block, so it has finished with half before the image is
        // scaled.
        QPainter p(&half);
        crisp(p);
        p.setPen(Qt::NoPen);
        const QRect a(0, 0, 271, 187);
        sky(p, a, pal::ink, pal::violet, 3);
        stars(p, a, 13, 160);
        moon(p, 196, 64, 46);
        // Three trails with heads at (20, 30), (60, 42) and (100, 54), each running right and up
        // in 30 fading dots. The twinkle goes on last to mark the head.
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 30; ++k)
                dot(p, 20 + i * 40 + k * 1.5, 30 + i * 12 - k * 0.8,
                    mix(pal::ice, pal::violet, k / 30.0));
            twinkle(p, 20 + i * 40, 30 + i * 12, 2, pal::white);
        }
        hills(p, a, 176, 26, 31, pal::deep);
        for (int i = 0; i < 7; ++i) house(p, 10 + i * 15, 178, 9, 8, pal::dark, pal::night, true);
        tower(p, 176, 187, 38, 128, pal::lilac, pal::violet);
        // The hero on the tower's top, sword raised to the moon, with ヂャウ.
        Chibi h = hero_look();
        h.held = Held::sword;
        figure_at(p, h, 168, 26, 20);
        p.save();
        p.translate(186, 26);
        p.scale(0.18, 0.18);
        p.translate(-32, -60);
        draw_jau(p, 2, pal::orange);
        p.restore();
        for (int i = 0; i < 8; ++i) shade(p, circle(i * 38.0 + 6, 186, 12), pal::lilac, false);
    }
    // Fast transformation repeats pixels instead of blending them, so each becomes a 2 x 2 block.
    // Doubling 271 x 187 gives 542 x 374, and the copy drops the last column and row to reach the
    // odd size listed in the set.
    return half.scaled(542, 374, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .copy(0, 0, 541, 373);
}

} // namespace

// Registers routines, not images: a picture is painted only when its entry's paint is called. The
// sizes here repeat those of the canvases and must change together with them.
void add_painting_pictures(PictureSet& set) {
    set.push_back({"pic_box", 40, 80, frame_icon});
    const auto all_scenes = scenes();
    for (int k = 0; k < 9; ++k) {
        // The lambda keeps its own copy because all_scenes is gone once this function returns.
        const Paint s = all_scenes[k];
        set.push_back({"pic" + std::to_string(20 + k), pw, ph, [s] { return painting(s); }});
    }
    for (int k = 0; k < 4; ++k)
        set.push_back({"pic" + std::to_string(k), 96, 96, [k] { return ending_portrait(k); }});
    set.push_back({"title", 541, 373, ending});
}

} // namespace media
