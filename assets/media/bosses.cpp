// The bosses (boss2..boss22) and Extra foes (ex*): bigger figures before a coloured aura,
// with crowns, horns and glows so they stand apart from the ordinary foes.
#include "beasts.hpp"
#include "picture_set.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace media {

namespace {

using Paint = std::function<void(QPainter&)>;

// Builds the picture in two images: img holds the dots and the aura, figure holds only the
// character. Merging them pixel by pixel lets the rim follow the character's silhouette, which
// could not be told from the aura if both shared one image. The seed affects only the dots, and s
// affects only the size of the figure.
QImage boss(uint32_t seed, const QColor& aura, double s, const Paint& fig) {
    QImage img = canvas(64, 64);
    QPainter p(&img);
    crisp(p);
    p.setPen(Qt::NoPen);
    Rng rng(seed);
    for (int i = 0; i < 10; ++i) dot(p, rng.below(64), rng.below(64), mix(pal::black, aura, 0.5));
    draw_aura(p, 32, 30, 34, aura);
    // The painter is ended here because img is changed directly with setPixel further down.
    p.end();

    // The figure is painted apart so that it can be ringed with a glowing rim.
    QImage figure = canvas(64, 64);
    {
        // The inner block ends this painter before the figure's pixels are read back. Pen and
        // crisp mode are set here so that a fig which calls shape helpers directly, without
        // draw_chibi, starts from the same state as the others.
        QPainter f(&figure);
        crisp(f);
        // Only three tenths of the extra scale is applied: s = 1.25 gives k = 1.075, and s = 1
        // leaves the figure at its drawn size.
        f.setPen(Qt::NoPen);
        // Grow about the figure's middle: the larger the boss, the more its frame is filled.
        const double k = 1 + (s - 1) * 0.3;
        // Qt applies the last transform to a point first, so a point is moved by (-32, -31),
        // scaled, then moved back. That keeps (32, 31) in place while the rest grows away from it.
        f.translate(32, 31);
        f.scale(k, k);
        f.translate(-32, -31);
        fig(f);
    }
    const QRgb bg = QColor(pal::black).rgb();
    // A pixel belongs to the figure when it differs from pal::black, the colour taken as the empty
    // canvas. Parts of a figure painted in exactly that colour therefore count as empty and show
    // the aura or the rim. The range checks come first because the rim search asks for pixels up
    // to two steps outside the image.
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 64 && y < 64 && figure.pixel(x, y) != bg;
    };
    const QColor rim1 = light(aura), rim2 = mix(pal::black, aura, 0.7);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (solid(x, y)) {
                img.setPixel(x, y, figure.pixel(x, y));
                continue;
            }
            // Finds the distance to the nearest figure pixel within two steps, where a diagonal
            // step counts as one; 3 means none was found. An offset of (1, 1) gives 1 and the
            // bright rim1, while (2, 1) gives 2 and the dimmer rim2. The search reads figure and
            // writes img, so rim pixels never produce more rim.
            int d = 3;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (solid(x + dx, y + dy))
                        d = std::min(d, std::max(std::abs(dx), std::abs(dy)));
            if (d == 1) img.setPixel(x, y, rim1.rgb());
            if (d == 2) img.setPixel(x, y, rim2.rgb());
        }
    }
    return img;
}

// Sets the eight fields that the characters here have in common. Skin, eyes, mouth, back, beard
// and the rest keep the Chibi defaults until the caller changes them on the returned copy.
Chibi dress_up(QColor cloth, QColor cloth2, QColor hair, Hair hs, Hat hat, Body body, Held held,
               QColor accent) {
    Chibi c;
    c.cloth = cloth;
    c.cloth2 = cloth2;
    c.hair = hair;
    c.hair_style = hs;
    c.hat = hat;
    c.body = body;
    c.held = held;
    c.accent = accent;
    return c;
}

// One entry of the lists below. The name becomes the picture's name, aura colours the dots, rays
// and rim, and scale is the s of boss(). The fig is called later, when the picture is painted, so
// it has to own all that it uses.
struct Foe {
    std::string name;
    QColor aura;
    double scale;
    Paint fig;
};

// The Chibi is captured by value because the returned Paint outlives the block in which the
// character was set up.
Paint person(const Chibi& c) {
    return [c](QPainter& p) { draw_chibi(p, c); };
}

// Paints extra after the whole figure, so props end up in front of the hair, hat and hands. A
// figure that needs something behind it, or a shift of its own, uses its own lambda instead.
Paint with(const Chibi& c, const Paint& extra) {
    return [c, extra](QPainter& p) {
        draw_chibi(p, c);
        extra(p);
    };
}

// The position in this list matters: add_boss_pictures hands out seeds in order, so inserting or
// moving an entry changes the background dots of those after it.
std::vector<Foe> bosses() {
    std::vector<Foe> v;
    { // ソナチネ, poet of the wind, with a harp.
        Chibi c = dress_up(pal::leaf, pal::white, pal::green, Hair::long_, Hat::tiara, Body::dress,
                           Held::none, pal::gold);
        c.back = Back::fairy_wings;
        c.eyes = Eyes::closed;
        v.push_back({"boss2", pal::green, 1.12, with(c, [](QPainter& p) {
                         shade(p, poly({{42, 30}, {52, 26}, {54, 50}, {44, 50}}), pal::gold);
                         for (int i = 0; i < 4; ++i)
                             line(p, 45 + i * 2, 31, 45 + i * 2, 48, pal::white);
                     })});
    }
    { // プレリューダ, last envoy of heaven, bearing light.
        Chibi c = dress_up(pal::white, pal::yellow, pal::yellow, Hair::long_, Hat::halo, Body::robe,
                           Held::lantern, pal::gold);
        c.back = Back::angel_wings;
        v.push_back({"boss3", pal::yellow, 1.15, person(c)});
    }
    { // 優しきドルチェ, the gentle singer.
        Chibi c = dress_up(pal::pink, pal::white, pal::rose, Hair::twin, Hat::crown, Body::dress,
                           Held::mic, pal::rose);
        c.eyes = Eyes::closed;
        c.mouth = Mouth::open;
        c.cat_friend = true;
        c.cat_color = pal::pink;
        // The three notes climb to the right, each 5 units across and 3 up from the last, with
        // stems at x = 48, 53 and 58.
        v.push_back({"boss4", pal::pink, 1.12, with(c, [](QPainter& p) {
                         for (int i = 0; i < 3; ++i) {
                             line(p, 48 + i * 5, 14 - i * 3, 48 + i * 5, 8 - i * 3, pal::white);
                             flat(p, ellipse(46 + i * 5, 13 - i * 3, 3, 2), pal::white, false);
                         }
                     })});
    }
    { // Dr.ボンベイ, the mine's mad scientist.
        Chibi c = dress_up(pal::white, pal::teal, pal::white, Hair::wild, Hat::none, Body::coat,
                           Held::orb, pal::leaf);
        c.eyes = Eyes::glasses;
        c.mouth = Mouth::fang;
        v.push_back({"boss5", pal::teal, 1.15, person(c)});
    }
    { // ヨーガ, the ancient floating sage with a fish necklace.
        Chibi c = dress_up(pal::orange, pal::gold, pal::white, Hair::none, Hat::none, Body::robe,
                           Held::none, pal::sky);
        c.beard = true;
        c.eyes = Eyes::closed;
        c.skin = pal::skin2;
        // The shift by -5 covers the sage and his necklace together, which is why with() is not
        // used. The ellipse on the ground is painted after restore() and stays at y = 56, while
        // the robe's shoes now end at 54, so he seems to float.
        v.push_back({"boss6", pal::sky, 1.1, [c](QPainter& p) {
                         p.save();
                         p.translate(0, -5);
                         draw_chibi(p, c);
                         for (int i = 0; i < 5; ++i)
                             shade(p, ellipse(22 + i * 4, 40 - (i % 2), 4, 3), pal::sky, false);
                         p.restore();
                         flat(p, ellipse(14, 56, 36, 4), pal::sky);
                     }});
    }
    { // メフィスト, the devil with a pipe.
        Chibi c = dress_up(pal::ink, pal::red, pal::ink, Hair::spiky, Hat::horns, Body::suit,
                           Held::pipe, pal::red);
        c.skin = pal::lilac;
        c.horn = pal::dark;
        c.back = Back::bat_wings;
        c.eyes = Eyes::angry;
        c.eye = pal::yellow;
        v.push_back({"boss7", pal::red, 1.22, person(c)});
    }
    { // ビンタ・キング, the slap king.
        Chibi c = dress_up(pal::wine, pal::gold, pal::brown, Hair::wild, Hat::crown, Body::tunic,
                           Held::none, pal::gold);
        c.back = Back::cape;
        c.eyes = Eyes::angry;
        c.mouth = Mouth::open;
        // The large hands are painted over the ordinary arms and reach the left and right borders
        // of the frame.
        v.push_back({"boss8", pal::gold, 1.2, with(c, [](QPainter& p) {
                         shade(p, ellipse(0, 26, 18, 20), pal::skin);
                         shade(p, ellipse(46, 26, 18, 20), pal::skin);
                     })});
    }
    // スターダスト, a being made of stars.
    v.push_back({"boss9", pal::sky, 1.0, [](QPainter& p) {
                     glow(p, 32, 32, 24, pal::blue, 5);
                     shade(p, star(32, 34, 26, 12, 0.1), pal::ice);
                     shade(p, star(32, 34, 14, 6, 0.1), pal::yellow);
                     draw_face(p, 32, 32, 4, Eyes::closed, Mouth::smile, pal::ink, false);
                     // The product 13 * i taken modulo 50 scatters the heights without a random
                     // generator: y runs 6, 19, 32, 45, 8, 21, 34, 47 while x advances by 8.
                     for (int i = 0; i < 8; ++i)
                         twinkle(p, 4 + i * 8, 6 + (i * 13) % 50, 1, pal::ice);
                 }});
    { // ヴァンパイア・ブラッディ・スター.
        Chibi c = dress_up(pal::ink, pal::red, pal::white, Hair::long_, Hat::crown, Body::suit,
                           Held::none, pal::red);
        c.skin = pal::white;
        c.back = Back::bat_wings;
        c.mouth = Mouth::fang;
        c.eye = pal::red;
        v.push_back({"boss10", pal::wine, 1.22,
                     with(c, [](QPainter& p) { shade(p, star(52, 12, 7, 3), pal::red); })});
    }
    // シューティング・フラワー, a flower riding a comet.
    v.push_back(
        {"boss11", pal::rose, 1.0, [](QPainter& p) {
             // The trail is a fan of lines that starts along a diagonal and ends on x = 62, with
             // the mix weight rising from 0.30 to 0.85. The petals come after it and cover its
             // near end.
             for (int i = 0; i < 12; ++i)
                 line(p, 40 + i, 30 - i, 62, 4 + i, mix(pal::black, pal::yellow, 0.3 + i * 0.05));
             for (int i = 0; i < 8; ++i) {
                 const double a = i * M_PI / 4;
                 shade(p, circle(28 + 13 * std::cos(a), 34 + 13 * std::sin(a), 8), pal::white);
             }
             shade(p, circle(28, 34, 9), pal::yellow);
             draw_face(p, 28, 33, 4, Eyes::round, Mouth::smile, pal::ink, true);
             line(p, 28, 50, 28, 63, pal::green, 2);
         }});
    { // スターダンス, the bird-tamer dancer.
        Chibi c = dress_up(pal::blue, pal::yellow, pal::gold, Hair::long_, Hat::tiara, Body::dress,
                           Held::ribbon, pal::yellow);
        c.eyes = Eyes::wink;
        v.push_back({"boss12", pal::blue, 1.15, with(c, [](QPainter& p) {
                         // Only the first pair has to name its type, since the braced ones convert
                         // to it. As x and y are ints, adding 0.0 or 5.0 turns the coordinates
                         // into doubles, which the braces of poly require.
                         for (auto [x, y] : {std::pair{8, 12}, {52, 8}, {6, 34}}) {
                             flat(p,
                                  poly({{x - 5.0, y - 2.0},
                                        {x + 0.0, y + 2.0},
                                        {x + 5.0, y - 2.0},
                                        {x + 1.0, y + 0.0}}),
                                  pal::white);
                         }
                     })});
    }
    // ヂャウ最終形態, the pet's final form.
    v.push_back({"boss13", pal::violet, 1.0, [](QPainter& p) {
                     // The pet is drawn in its sulky mood, which brings the slanted brows and the
                     // red cross mark. The red horns are then added outside its gold ones.
                     draw_jau(p, 0, pal::violet);
                     shade(p, poly({{18, 14}, {8, 0}, {24, 8}}), pal::red);
                     shade(p, poly({{46, 14}, {56, 0}, {40, 8}}), pal::red);
                 }});
    // ビクトリー, the giant cat doll.
    v.push_back({"boss14", pal::orange, 1.0, [](QPainter& p) {
                     // The cat is asked for no hat, so its last colour argument has no effect. The
                     // crown is painted here instead, with the same points as in draw_big_cat but
                     // without the red jewel.
                     draw_big_cat(p, pal::white, false, Hat::none, pal::white);
                     shade(p, poly({{20, 44}, {32, 38}, {44, 44}, {32, 50}}), pal::red);
                     shade(p, circle(32, 44, 3), pal::gold);
                     shade(p,
                           poly({{22, 12}, {22, 2}, {27, 7}, {32, 0}, {37, 7}, {42, 2}, {42, 12}}),
                           pal::gold);
                 }});
    { // オーロラ, the masked assassin.
        Chibi c = dress_up(pal::deep, pal::teal, pal::sky, Hair::spiky, Hat::none, Body::coat,
                           Held::sword, pal::teal);
        c.eyes = Eyes::mask;
        c.back = Back::cape;
        v.push_back({"boss15", pal::teal, 1.2, with(c, [](QPainter& p) {
                         // The dots follow a sine wave along the top, from x = 4 to 61 and within
                         // 3 units of y = 6.
                         for (int i = 0; i < 20; ++i)
                             dot(p, 4 + i * 3, 6 + 3 * std::sin(i * 0.7),
                                 i % 2 ? pal::leaf : pal::lilac);
                     })});
    }
    { // オクタビアン, the queen in love.
        Chibi c = dress_up(pal::violet, pal::gold, pal::wine, Hair::long_, Hat::crown, Body::dress,
                           Held::fan, pal::gold);
        c.back = Back::cape;
        c.accent = pal::violet;
        v.push_back(
            {"boss16", pal::violet, 1.22, [c](QPainter& p) {
                 // A by-value capture is const inside the lambda, so the accent is changed on a
                 // copy. The rose colour reaches the cape, the belt and the fan. The crown is then
                 // painted again with the points used in draw_hat, which covers the jewels put
                 // there.
                 Chibi d = c;
                 d.accent = pal::rose;
                 draw_chibi(p, d);
                 shade(p, poly({{21, 12}, {21, 3}, {26, 8}, {32, 1}, {38, 8}, {43, 3}, {43, 12}}),
                       pal::gold);
             }});
    }
    { // Ｍ, half machine.
        Chibi c = dress_up(pal::steel, pal::sky, pal::ink, Hair::bob, Hat::antenna, Body::armor,
                           Held::gun, pal::sky);
        c.eyes = Eyes::visor;
        v.push_back({"boss17", pal::sky, 1.2, person(c)});
    }
    // ハジメロボット, the giant robot.
    v.push_back({"boss18", pal::orange, 1.05, [](QPainter& p) {
                     draw_robot(p, pal::orange, pal::yellow, true);
                     // Sits on the chest panel in front of the row of lights, so it has to follow
                     // draw_robot.
                     shade(p, star(32, 37, 4, 2), pal::yellow);
                 }});
    // ホワイトグーグー, asleep on the moon.
    v.push_back({"boss19", pal::ice, 1.0, [](QPainter& p) {
                     // Cutting the lower circle out of the upper one leaves a crescent. In the
                     // middle it runs from y = 30 to 46, 16 units thick, and it thins towards the
                     // sides. The sheep is raised by 6 to lie against it.
                     QPainterPath moon = circle(32, 56, 26).subtracted(circle(32, 70, 24));
                     shade(p, moon, pal::yellow);
                     p.save();
                     p.translate(0, -6);
                     draw_sheep(p, pal::white, pal::lilac);
                     p.restore();
                 }});
    { // ＤＪqorvani at the turntables.
        Chibi c = dress_up(pal::ink, pal::rose, pal::leaf, Hair::spiky, Hat::none, Body::suit,
                           Held::none, pal::leaf);
        c.eyes = Eyes::glasses;
        c.mouth = Mouth::open;
        v.push_back({"boss20", pal::leaf, 1.1, with(c, [](QPainter& p) {
                         shade(p, ellipse(16, 14, 6, 10), pal::dark);
                         shade(p, ellipse(42, 14, 6, 10), pal::dark);
                         flat(p, rect(20, 8, 24, 2), pal::dark);
                         // The desk spans x = 6 to 58 and is painted over the figure, hiding the
                         // legs from y = 44 down. The records and buttons follow so that they lie
                         // on top of it.
                         shade(p, rect(6, 44, 52, 16), pal::dark);
                         shade(p, ellipse(10, 45, 18, 8), pal::steel);
                         shade(p, ellipse(36, 45, 18, 8), pal::steel);
                         for (int i = 0; i < 6; ++i)
                             dot(p, 14 + i * 7, 56, i % 2 ? pal::rose : pal::leaf);
                     })});
    }
    // 苺ちゃん, the crying strawberry.
    v.push_back({"boss21", pal::red, 1.0, [](QPainter& p) { draw_strawberry(p, true); }});
    { // 落ちるカルロ, the falling swordsman.
        Chibi c = dress_up(pal::ink, pal::wine, pal::white, Hair::wild, Hat::none, Body::coat,
                           Held::big_sword, pal::red);
        c.back = Back::cape;
        c.eyes = Eyes::angry;
        c.eye = pal::red;
        // Replaces the red passed to dress_up, so the cape and the sword's guard are wine.
        c.accent = pal::wine;
        v.push_back({"boss22", pal::wine, 1.25, with(c, [](QPainter& p) {
                         // The operators % and * bind equally and group from the left, so the end
                         // is 6 + (i % 3) * 4 and the streaks stop at y = 6, 10 and 14 in turn.
                         for (int i = 0; i < 6; ++i)
                             line(p, 6 + i * 10, 0, 6 + i * 10, 6 + i % 3 * 4, pal::lilac);
                     })});
    }
    return v;
}

// These follow the 21 bosses in the seed count, so the first one here gets seed 521.
std::vector<Foe> extras() {
    std::vector<Foe> v;
    { // バンバ・エンヤ of the seven sages.
        Chibi c = dress_up(pal::moss, pal::gold, pal::white, Hair::wild, Hat::witch, Body::robe,
                           Held::staff, pal::leaf);
        c.skin = pal::tan;
        c.mouth = Mouth::fang;
        v.push_back({"ex2", pal::leaf, 1.15, person(c)});
    }
    { // 魔王, the demon king.
        Chibi c = dress_up(pal::wine, pal::ink, pal::ink, Hair::wild, Hat::horns, Body::armor,
                           Held::big_sword, pal::red);
        c.skin = pal::steel;
        c.back = Back::bat_wings;
        c.eyes = Eyes::angry;
        c.eye = pal::red;
        v.push_back({"ex3", pal::red, 1.25, person(c)});
    }
    { // ガニュメート, the jailer with keys and chains.
        Chibi c = dress_up(pal::steel, pal::dark, pal::brown, Hair::none, Hat::helmet, Body::armor,
                           Held::none, pal::gold);
        v.push_back({"ex4", pal::steel, 1.2, with(c, [](QPainter& p) {
                         // Each link lies 1 unit right of the last and 4 lower, so the chain falls
                         // from (44, 30) to (50, 54) and meets the ball centred on (52, 58).
                         for (int i = 0; i < 7; ++i)
                             flat(p, ellipse(44 + i, 30 + i * 4, 4, 3), pal::grey);
                         shade(p, circle(52, 58, 4), pal::dark);
                     })});
    }
    { // ジレンマ, the tiger warrior.
        Chibi c = dress_up(pal::orange, pal::ink, pal::orange, Hair::wild, Hat::cat_ears,
                           Body::armor, Held::big_sword, pal::yellow);
        c.eyes = Eyes::angry;
        c.mouth = Mouth::fang;
        // The tail takes the hair colour, as do the cat ears, so both are orange here.
        c.back = Back::cat_tail;
        v.push_back({"ex5", pal::orange, 1.2, person(c)});
    }
    { // ロマンシア, the wounded knight maiden.
        Chibi c = dress_up(pal::white, pal::rose, pal::pink, Hair::long_, Hat::tiara, Body::armor,
                           Held::sword, pal::rose);
        c.eyes = Eyes::sad;
        c.back = Back::cape;
        v.push_back({"ex6", pal::rose, 1.2, person(c)});
    }
    { // ウェンズデイ, the gothic doll with an umbrella.
        Chibi c = dress_up(pal::ink, pal::white, pal::ink, Hair::twin, Hat::flower, Body::dress,
                           Held::none, pal::violet);
        c.skin = pal::white;
        c.mouth = Mouth::flat;
        c.eyes = Eyes::sleepy;
        v.push_back({"ex7", pal::violet, 1.15, with(c, [](QPainter& p) {
                         // Cutting the ellipse at y = 17, its middle, keeps just the dome of the
                         // umbrella. The stick runs down from there to the hand on the right,
                         // which is centred on (43, 45).
                         shade(p, ellipse(34, 8, 28, 18).intersected(rect(0, 0, 64, 17)),
                               pal::violet);
                         line(p, 48, 16, 46, 46, pal::dark);
                     })});
    }
    { // レフト・キング, the king with one giant left hand.
        Chibi c = dress_up(pal::blue, pal::gold, pal::white, Hair::none, Hat::crown, Body::suit,
                           Held::none, pal::gold);
        c.beard = true;
        c.back = Back::cape;
        // Only the hand on the left of the picture is covered by a large one; the other keeps its
        // usual size.
        v.push_back({"ex8", pal::gold, 1.2,
                     with(c, [](QPainter& p) { shade(p, ellipse(0, 28, 22, 24), pal::skin); })});
    }
    { // アリラン, the moon rabbit who speaks backwards.
        Chibi c = dress_up(pal::ice, pal::lilac, pal::white, Hair::bob, Hat::none, Body::robe,
                           Held::orb, pal::yellow);
        c.eye = pal::red;
        v.push_back({"ex19", pal::ice, 1.15, [c](QPainter& p) {
                         // The ears go down before the figure so that the head and hair cover
                         // their roots, which with() could not do. They start at y = -6, so their
                         // tips lie beyond the top of the frame.
                         shade(p, ellipse(21, -6, 8, 20), pal::white);
                         shade(p, ellipse(35, -6, 8, 20), pal::white);
                         draw_chibi(p, c);
                     }});
    }
    { // ステファニア, the ancient empress of the stars.
        Chibi c = dress_up(pal::deep, pal::gold, pal::lilac, Hair::long_, Hat::crown, Body::robe,
                           Held::telescope, pal::gold);
        c.back = Back::cape;
        // Violet replaces the gold accent before the Chibi is captured, so the cape is violet.
        c.accent = pal::violet;
        v.push_back({"ex20", pal::lilac, 1.2, with(c, [](QPainter& p) {
                         twinkle(p, 8, 8, 2, pal::yellow);
                         twinkle(p, 56, 52, 2, pal::yellow);
                     })});
    }
    { // ソルディン・スターダンス, the legendary hero.
        Chibi c = dress_up(pal::white, pal::blue, pal::gold, Hair::spiky, Hat::none, Body::armor,
                           Held::big_sword, pal::yellow);
        c.back = Back::cape;
        c.accent = pal::blue;
        v.push_back({"ex22", pal::yellow, 1.25, with(c, [](QPainter& p) {
                         shade(p, star(10, 10, 6, 2.5), pal::yellow);
                         shade(p, star(54, 14, 4, 1.8), pal::yellow);
                     })});
    }
    return v;
}

} // namespace

// Adds the bosses and then the extras, giving each its own seed: 500 to 520 for the 21 bosses and
// 521 to 530 for the 10 extras. Nothing is painted here; boss() runs when the entry's paint
// function is called.
void add_boss_pictures(PictureSet& set) {
    uint32_t seed = 500;
    for (auto list : {bosses(), extras()}) {
        for (const Foe& f : list) {
            // Both f and seed are captured by value. The lists and the counter are gone by the
            // time the picture is painted, and a reference to seed would not keep this entry's
            // number.
            set.push_back(
                {f.name, 64, 64, [f, seed] { return boss(seed, f.aura, f.scale, f.fig); }});
            ++seed;
        }
    }
}

} // namespace media
