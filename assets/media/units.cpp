// The ordinary foes: one creature per enemy job (unit0..unit39), the warrior's remnant
// (unit-1) and the Christmas visitor (unit-2). Each look follows what the job does in battle.
#include "beasts.hpp"
#include "picture_set.hpp"

namespace media {

namespace {

using Paint = std::function<void(QPainter&)>;

QImage creature(uint32_t seed, const Paint& paint, double shadow_w = 30) {
    QImage img = canvas(64, 64);
    QPainter p(&img);
    backdrop(p, seed, shadow_w);
    paint(p);
    return img;
}

Paint person(const Chibi& c) {
    return [c](QPainter& p) { draw_chibi(p, c); };
}

Chibi make(QColor cloth, QColor cloth2, QColor hair, Hair hs, Hat hat, Body body, Held held) {
    Chibi c;
    c.cloth = cloth;
    c.cloth2 = cloth2;
    c.hair = hair;
    c.hair_style = hs;
    c.hat = hat;
    c.body = body;
    c.held = held;
    return c;
}

// A tiny fairy with wings and a glow, the companion of the fairy user.
void fairy(QPainter& p, double x, double y) {
    glow(p, x, y, 7, pal::leaf, 3);
    flat(p, ellipse(x - 6, y - 5, 5, 4), pal::ice, false);
    flat(p, ellipse(x + 1, y - 5, 5, 4), pal::ice, false);
    shade(p, circle(x, y, 2.5), pal::skin, false);
}

std::vector<Paint> job_looks() {
    std::vector<Paint> v(40);
    { // 0 村人: a villager out with a lantern.
        Chibi c = make(pal::green, pal::tan, pal::brown, Hair::bob, Hat::none, Body::tunic,
                       Held::lantern);
        v[0] = person(c);
    }
    { // 1 でこぴん屋: a scrappy kid whose flicks hit twice as hard.
        Chibi c = make(pal::red, pal::white, pal::brown, Hair::spiky, Hat::bandana, Body::tunic,
                       Held::none);
        c.accent = pal::blue;
        c.eyes = Eyes::angry;
        c.mouth = Mouth::fang;
        v[1] = person(c);
    }
    { // 2 ならず者: a ruffian who works himself into a rage.
        Chibi c =
            make(pal::dark, pal::grey, pal::violet, Hair::wild, Hat::none, Body::coat, Held::sword);
        c.eyes = Eyes::angry;
        c.mouth = Mouth::fang;
        c.accent = pal::steel;
        c.blush = false;
        v[2] = person(c);
    }
    { // 3 剣士: a young fencer with a star sword that shaves off spirit.
        Chibi c =
            make(pal::sky, pal::white, pal::gold, Hair::bob, Hat::none, Body::coat, Held::sword);
        c.back = Back::cape;
        c.accent = pal::blue;
        v[3] = person(c);
    }
    // 4 トロッコ乗り: a miner shooting from a runaway trolley.
    v[4] = [](QPainter& p) { draw_minecart(p, pal::brown); };
    { // 5 見習い天使: an apprentice angel who heals, with a sleepy cat.
        Chibi c =
            make(pal::ice, pal::white, pal::yellow, Hair::bob, Hat::halo, Body::dress, Held::wand);
        c.back = Back::angel_wings;
        c.accent = pal::yellow;
        c.cat_friend = true;
        c.cat_color = pal::white;
        v[5] = person(c);
    }
    { // 6 猫飼い: a cat keeper whose green cat bites with poison.
        Chibi c = make(pal::green, pal::leaf, pal::violet, Hair::twin, Hat::beret, Body::dress,
                       Held::wand);
        c.accent = pal::leaf;
        c.cat_friend = true;
        c.cat_color = pal::leaf;
        v[6] = person(c);
    }
    // 7 吸血こうもり: a vampire bat that drinks magic.
    v[7] = [](QPainter& p) { draw_bat(p, pal::wine); };
    { // 8 聖騎士: a holy knight of many tricks.
        Chibi c = make(pal::white, pal::white, pal::brown, Hair::none, Hat::helmet, Body::armor,
                       Held::sword);
        c.accent = pal::gold;
        v[8] = person(c);
    }
    { // 9 堕天使: a fallen angel who raises the fallen or calls up will-o'-wisps.
        Chibi c =
            make(pal::dark, pal::grey, pal::lilac, Hair::long_, Hat::halo, Body::robe, Held::none);
        c.back = Back::bat_wings;
        c.eyes = Eyes::sad;
        v[9] = person(c);
    }
    { // 10 ネクロマンサー: a necromancer who drains life.
        Chibi c = make(pal::deep, pal::violet, pal::grey, Hair::none, Hat::hood, Body::robe,
                       Held::skull_staff);
        c.skin = pal::lilac;
        c.eyes = Eyes::angry;
        c.eye = pal::yellow;
        c.blush = false;
        v[10] = person(c);
    }
    { // 11 猫しょうかん士: an old cat sage.
        Chibi c = make(pal::teal, pal::white, pal::white, Hair::none, Hat::wizard, Body::robe,
                       Held::staff);
        c.beard = true;
        c.eyes = Eyes::closed;
        c.accent = pal::sky;
        c.cat_friend = true;
        c.cat_color = pal::grey;
        v[11] = person(c);
    }
    { // 12 竜言語使い: a lizard mage who speaks the dragon tongue.
        Chibi c = make(pal::orange, pal::gold, pal::green, Hair::none, Hat::horns, Body::robe,
                       Held::book);
        c.skin = pal::leaf;
        c.eye = pal::red;
        c.back = Back::devil_tail;
        c.mouth = Mouth::fang;
        c.accent = pal::wine;
        v[12] = person(c);
    }
    { // 13 ようせい: a mischievous fairy.
        Chibi c = make(pal::leaf, pal::white, pal::pink, Hair::twin, Hat::flower, Body::dress,
                       Held::wand);
        c.back = Back::fairy_wings;
        c.accent = pal::rose;
        c.eyes = Eyes::wink;
        v[13] = person(c);
    }
    // 14 猫の女王: the cat queen, calling every cat there is.
    v[14] = [](QPainter& p) {
        draw_big_cat(p, pal::orange, false, Hat::crown, pal::gold);
        draw_cat(p, 8, 62, 10, pal::grey);
        draw_cat(p, 56, 62, 10, pal::white);
    };
    { // 15 絵かき: a painter who turns illusions into truth.
        Chibi c = make(pal::white, pal::blue, pal::orange, Hair::bob, Hat::beret, Body::coat,
                       Held::brush);
        c.accent = pal::red;
        v[15] = person(c);
    }
    { // 16 天使: an angel of healing waters and whispers.
        Chibi c =
            make(pal::white, pal::sky, pal::gold, Hair::long_, Hat::halo, Body::robe, Held::staff);
        c.back = Back::angel_wings;
        c.cloth2 = pal::white;
        c.accent = pal::sky;
        c.eyes = Eyes::closed;
        v[16] = person(c);
    }
    { // 17 悪魔: a little demon who whispers of the dark.
        Chibi c =
            make(pal::ink, pal::red, pal::wine, Hair::spiky, Hat::horns, Body::suit, Held::none);
        c.skin = pal::rose;
        c.back = Back::bat_wings;
        c.mouth = Mouth::fang;
        c.eyes = Eyes::angry;
        c.accent = pal::red;
        v[17] = person(c);
    }
    // 18 竜騎士: a little knight on a dragon.
    v[18] = [](QPainter& p) {
        draw_dragon(p, pal::violet, pal::lilac, true);
        Chibi k = make(pal::steel, pal::white, pal::brown, Hair::none, Hat::helmet, Body::armor,
                       Held::sword);
        k.accent = pal::red;
        p.save();
        p.translate(32, 22);
        p.scale(0.45, 0.45);
        p.translate(-32, -60);
        draw_chibi(p, k);
        p.restore();
    };
    { // 19 行者: a wandering ascetic.
        Chibi c =
            make(pal::tan, pal::brown, pal::ink, Hair::none, Hat::hood, Body::robe, Held::staff);
        c.cloth = pal::brown;
        c.cloth2 = pal::tan;
        c.accent = pal::orange;
        c.eyes = Eyes::closed;
        c.mouth = Mouth::flat;
        v[19] = person(c);
    }
    { // 20 月の魔女: a moonlight witch who gambles on the moon's favour.
        Chibi c = make(pal::violet, pal::yellow, pal::orange, Hair::wild, Hat::witch, Body::dress,
                       Held::staff);
        c.accent = pal::yellow;
        c.eyes = Eyes::wink;
        v[20] = [c](QPainter& p) {
            shade(p, circle(11, 11, 7).subtracted(circle(14, 9, 6)), pal::yellow, false);
            draw_chibi(p, c);
        };
    }
    { // 21 いたずら小僧: a mischief-maker with a toy gun.
        Chibi c = make(pal::yellow, pal::blue, pal::orange, Hair::spiky, Hat::beret, Body::tunic,
                       Held::gun);
        c.accent = pal::red;
        c.eyes = Eyes::wink;
        c.mouth = Mouth::open;
        v[21] = person(c);
    }
    { // 22 吟遊詩人: a bard whose march lifts every foe's spirit.
        Chibi c =
            make(pal::green, pal::white, pal::gold, Hair::bob, Hat::beret, Body::tunic, Held::drum);
        c.accent = pal::red;
        v[22] = person(c);
    }
    { // 23 妖精つかい: a fairy user and her bright little fairy.
        Chibi c =
            make(pal::teal, pal::white, pal::pink, Hair::twin, Hat::none, Body::dress, Held::wand);
        c.accent = pal::leaf;
        v[23] = [c](QPainter& p) {
            draw_chibi(p, c);
            fairy(p, 54, 18);
        };
    }
    { // 24 巫女: a shrine maiden of the goddesses' water.
        Chibi c =
            make(pal::white, pal::red, pal::ink, Hair::long_, Hat::none, Body::dress, Held::fan);
        c.accent = pal::red;
        c.eyes = Eyes::closed;
        v[24] = person(c);
    }
    { // 25 占星術師: an astrologer with a telescope, calling falling stars.
        Chibi c = make(pal::deep, pal::yellow, pal::sky, Hair::long_, Hat::wizard, Body::robe,
                       Held::telescope);
        c.accent = pal::yellow;
        v[25] = [c](QPainter& p) {
            draw_chibi(p, c);
            twinkle(p, 8, 10, 2, pal::yellow);
            twinkle(p, 14, 24, 1, pal::yellow);
        };
    }
    { // 26 おたく: a bookworm who soaks up knowledge (and the hero's MP).
        Chibi c =
            make(pal::moss, pal::white, pal::ink, Hair::bob, Hat::none, Body::suit, Held::book);
        c.eyes = Eyes::glasses;
        c.accent = pal::red;
        c.mouth = Mouth::open;
        v[26] = person(c);
    }
    // 27 ビンタ師範: the slap master with enormous hands.
    v[27] = [](QPainter& p) {
        Chibi c =
            make(pal::red, pal::gold, pal::ink, Hair::spiky, Hat::bandana, Body::tunic, Held::none);
        c.accent = pal::gold;
        c.eyes = Eyes::angry;
        c.mouth = Mouth::open;
        draw_chibi(p, c);
        shade(p, ellipse(2, 30, 16, 18), pal::skin);
        shade(p, ellipse(46, 30, 16, 18), pal::skin);
        for (int i = 0; i < 3; ++i) {
            line(p, 4 + i * 4, 30, 4 + i * 4, 26, pal::skin2);
            line(p, 50 + i * 4, 30, 50 + i * 4, 26, pal::skin2);
        }
    };
    // 28 グーグー: the sleepy cloud-sheep friend of dreamers.
    v[28] = [](QPainter& p) { draw_sheep(p, pal::white, pal::sky); };
    { // 29 でこぴん仙人: the flicking hermit behind a magic wall.
        Chibi c = make(pal::orange, pal::yellow, pal::white, Hair::bob, Hat::none, Body::robe,
                       Held::shield);
        c.accent = pal::ice;
        c.beard = true;
        c.eyes = Eyes::closed;
        v[29] = person(c);
    }
    { // 30 からくり人形: a wind-up doll armed with gadgets.
        Chibi c =
            make(pal::rose, pal::white, pal::yellow, Hair::twin, Hat::none, Body::dress, Held::gun);
        c.eye = pal::blue;
        c.mouth = Mouth::flat;
        v[30] = [c](QPainter& p) {
            shade(p, rect(4, 34, 14, 3), pal::gold);
            shade(p, circle(5, 35, 3), pal::gold);
            draw_chibi(p, c);
            line(p, 24, 28, 24, 31, pal::ink);
            line(p, 40, 28, 40, 31, pal::ink);
        };
    }
    // 31 ミサイル兵: a missile tank.
    v[31] = [](QPainter& p) { draw_tank(p, pal::moss); };
    { // 32 踊り子: a dancer whose dances drain the hero.
        Chibi c =
            make(pal::rose, pal::pink, pal::red, Hair::bun, Hat::flower, Body::dress, Held::ribbon);
        c.accent = pal::yellow;
        c.eyes = Eyes::wink;
        v[32] = person(c);
    }
    { // 33 黒猫の魔女: a witch of black cats.
        Chibi c = make(pal::ink, pal::violet, pal::ink, Hair::long_, Hat::cat_ears, Body::dress,
                       Held::wand);
        c.accent = pal::violet;
        c.eye = pal::yellow;
        c.cat_friend = true;
        c.cat_color = pal::ink;
        v[33] = person(c);
    }
    { // 34 大魔術師: a great stage magician behind his magic wall.
        Chibi c =
            make(pal::ink, pal::white, pal::ink, Hair::bob, Hat::tophat, Body::suit, Held::wand);
        c.back = Back::cape;
        c.accent = pal::red;
        v[34] = person(c);
    }
    { // 35 賢者: a grand star sage.
        Chibi c = make(pal::blue, pal::yellow, pal::white, Hair::none, Hat::wizard, Body::robe,
                       Held::staff);
        c.beard = true;
        c.accent = pal::yellow;
        c.back = Back::cape;
        v[35] = [c](QPainter& p) {
            draw_chibi(p, c);
            twinkle(p, 8, 14, 2, pal::yellow);
            twinkle(p, 56, 52, 1, pal::sky);
        };
    }
    { // 36 狂戦士: a berserker whose every blow is critical.
        Chibi c = make(pal::wine, pal::white, pal::red, Hair::wild, Hat::none, Body::armor,
                       Held::big_sword);
        c.accent = pal::gold;
        c.eyes = Eyes::angry;
        c.eye = pal::red;
        c.mouth = Mouth::fang;
        v[36] = person(c);
    }
    // 37 なまけもの: a lazy cat who mostly does nothing at all.
    v[37] = [](QPainter& p) { draw_big_cat(p, pal::grey, true, Hat::none, pal::grey); };
    { // 38 番長: the gang boss in a long coat, nunchaku in hand.
        Chibi c =
            make(pal::ink, pal::gold, pal::ink, Hair::spiky, Hat::none, Body::coat, Held::none);
        c.eyes = Eyes::angry;
        c.mouth = Mouth::frown;
        v[38] = [c](QPainter& p) {
            draw_chibi(p, c);
            line(p, 44, 45, 50, 36, pal::brown, 2);
            line(p, 50, 36, 54, 40, pal::grey);
            line(p, 54, 40, 58, 32, pal::brown, 2);
        };
    }
    { // 39 クロイツ: a girl who carries a cross and talks spirits into leaving.
        Chibi c =
            make(pal::ink, pal::white, pal::gold, Hair::long_, Hat::veil, Body::dress, Held::cross);
        c.cloth2 = pal::white;
        c.accent = pal::white;
        c.eyes = Eyes::sad;
        c.mouth = Mouth::flat;
        v[39] = person(c);
    }
    return v;
}

QImage remnant() {
    return creature(940, [](QPainter& p) {
        glow(p, 32, 34, 28, QColor(0x30, 0x40, 0x70), 4);
        line(p, 18, 60, 44, 8, pal::grey, 2);
        line(p, 12, 48, 26, 54, pal::gold, 2);
        shade(p, poly({{22, 40}, {42, 40}, {46, 58}, {18, 58}}), pal::steel);
        shade(p, ellipse(20, 14, 24, 24).intersected(rect(0, 0, 64, 32)), pal::steel);
        flat(p, rect(20, 28, 24, 10), pal::steel);
        flat(p, rect(24, 24, 16, 3), pal::ink);
        dot(p, 28, 25, pal::sky);
        dot(p, 36, 25, pal::sky);
        shade(p, poly({{31, 14}, {29, 4}, {40, 7}, {35, 14}}), pal::wine);
        for (int i = 0; i < 5; ++i) twinkle(p, 10 + i * 11, 10 + (i * 17) % 30, 1, pal::sky);
    });
}

QImage snowman() {
    return creature(941, [](QPainter& p) {
        for (int i = 0; i < 12; ++i) dot(p, (i * 23) % 64, (i * 37) % 50, pal::white);
        shade(p, circle(32, 44, 16), pal::white);
        shade(p, circle(32, 22, 11), pal::white);
        draw_face(p, 32, 22, 4, Eyes::round, Mouth::smile, pal::ink, true);
        flat(p, poly({{32, 24}, {38, 25}, {32, 26}}), pal::orange, false);
        shade(p, poly({{21, 16}, {43, 16}, {40, 8}, {30, 3}, {18, 6}, {12, 14}}), pal::red);
        flat(p, rect(20, 14, 24, 3), pal::white);
        shade(p, circle(12, 15, 3), pal::white);
        flat(p, rect(22, 30, 20, 4), pal::green);
        shade(p, rect(40, 42, 16, 14), pal::green);
        flat(p, rect(47, 42, 2, 14), pal::yellow, false);
        flat(p, rect(40, 48, 16, 2), pal::yellow, false);
        shade(p, circle(48, 41, 2), pal::yellow, false);
    });
}

} // namespace

void add_unit_pictures(PictureSet& set) {
    const auto looks = job_looks();
    for (int j = 0; j < 40; ++j) {
        const Paint look = looks[j];
        set.push_back(
            {"unit" + std::to_string(j), 64, 64, [look, j] { return creature(100 + j, look); }});
    }
    set.push_back({"unit-1", 64, 64, remnant});
    set.push_back({"unit-2", 64, 64, snowman});
}

} // namespace media
