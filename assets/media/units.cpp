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

std::vector<Paint> job_looks() {
    std::vector<Paint> v(40);
    // 0: the commonest foe, a mischievous star sprite that flicks foreheads.
    v[0] = [](QPainter& p) { draw_star_imp(p, pal::yellow); };
    // 1: a scrappy kid whose flicks hit twice as hard.
    {
        Chibi c = make(pal::red, pal::white, pal::brown, Hair::spiky, Hat::bandana, Body::tunic,
                       Held::none);
        c.accent = pal::blue;
        c.eyes = Eyes::angry;
        c.mouth = Mouth::fang;
        v[1] = person(c);
    }
    // 2: a wild horned bunny that works itself into a rage.
    v[2] = [](QPainter& p) { draw_horned_bunny(p, pal::tan, pal::white); };
    // 3: a young fencer with a star sword that shaves off spirit.
    {
        Chibi c =
            make(pal::sky, pal::white, pal::gold, Hair::bob, Hat::none, Body::coat, Held::sword);
        c.accent = pal::yellow;
        c.back = Back::cape;
        c.accent = pal::blue;
        v[3] = person(c);
    }
    // 4: a miner shooting from a runaway trolley.
    v[4] = [](QPainter& p) { draw_minecart(p, pal::brown); };
    // 5: a nurse who heals her friends, with a sleepy cat.
    {
        Chibi c =
            make(pal::pink, pal::white, pal::brown, Hair::bun, Hat::nurse, Body::dress, Held::none);
        c.cat_friend = true;
        c.cat_color = pal::white;
        v[5] = person(c);
    }
    // 6: a cat summoner whose green cat bites with poison.
    {
        Chibi c = make(pal::green, pal::leaf, pal::violet, Hair::twin, Hat::beret, Body::dress,
                       Held::wand);
        c.accent = pal::leaf;
        c.cat_friend = true;
        c.cat_color = pal::leaf;
        v[6] = person(c);
    }
    // 7: a bat-winged lady of forbidden arts who drinks magic.
    {
        Chibi c =
            make(pal::wine, pal::dark, pal::ink, Hair::long_, Hat::tiara, Body::dress, Held::fan);
        c.skin = pal::white;
        c.back = Back::bat_wings;
        c.accent = pal::red;
        c.mouth = Mouth::fang;
        c.eye = pal::red;
        v[7] = person(c);
    }
    // 8: a wandering knight of many tricks.
    {
        Chibi c = make(pal::steel, pal::white, pal::brown, Hair::none, Hat::helmet, Body::armor,
                       Held::sword);
        c.accent = pal::red;
        v[8] = person(c);
    }
    // 9: a fallen angel who raises the fallen or calls up will-o'-wisps.
    {
        Chibi c =
            make(pal::dark, pal::grey, pal::lilac, Hair::long_, Hat::halo, Body::robe, Held::none);
        c.back = Back::bat_wings;
        c.eyes = Eyes::sad;
        v[9] = person(c);
    }
    // 10: a necromancer who drains life.
    {
        Chibi c = make(pal::deep, pal::violet, pal::grey, Hair::none, Hat::hood, Body::robe,
                       Held::skull_staff);
        c.skin = pal::lilac;
        c.eyes = Eyes::angry;
        c.eye = pal::yellow;
        c.blush = false;
        v[10] = person(c);
    }
    // 11: an old cat sage, cats sleeping on his hat.
    {
        Chibi c = make(pal::teal, pal::white, pal::white, Hair::none, Hat::wizard, Body::robe,
                       Held::staff);
        c.beard = true;
        c.eyes = Eyes::closed;
        c.accent = pal::sky;
        c.cat_friend = true;
        c.cat_color = pal::grey;
        v[11] = person(c);
    }
    // 12: a lizard mage who speaks the dragon tongue.
    {
        Chibi c = make(pal::orange, pal::gold, pal::green, Hair::none, Hat::horns, Body::robe,
                       Held::book);
        c.skin = pal::leaf;
        c.eye = pal::red;
        c.back = Back::devil_tail;
        c.mouth = Mouth::fang;
        c.accent = pal::wine;
        v[12] = person(c);
    }
    // 13: a mischievous fairy whose imps burst with fairy power.
    {
        Chibi c = make(pal::leaf, pal::white, pal::pink, Hair::twin, Hat::flower, Body::dress,
                       Held::wand);
        c.back = Back::fairy_wings;
        c.accent = pal::rose;
        c.eyes = Eyes::wink;
        v[13] = person(c);
    }
    // 14: the cat master, a cat in a wizard's hat calling every cat there is.
    v[14] = [](QPainter& p) {
        draw_big_cat(p, pal::orange, false, Hat::wizard, pal::violet);
        draw_cat(p, 8, 62, 10, pal::grey);
        draw_cat(p, 56, 62, 10, pal::white);
    };
    // 15: a painter who turns illusions into truth.
    {
        Chibi c = make(pal::white, pal::blue, pal::orange, Hair::bob, Hat::beret, Body::coat,
                       Held::brush);
        c.accent = pal::red;
        v[15] = person(c);
    }
    // 16: an astrologer with a telescope, calling falling stars.
    {
        Chibi c = make(pal::deep, pal::yellow, pal::sky, Hair::long_, Hat::wizard, Body::robe,
                       Held::telescope);
        c.accent = pal::yellow;
        v[16] = [c](QPainter& p) {
            draw_chibi(p, c);
            twinkle(p, 8, 10, 2, pal::yellow);
            twinkle(p, 14, 24, 1, pal::yellow);
        };
    }
    // 17: a little demon who whispers of the dark.
    {
        Chibi c =
            make(pal::ink, pal::red, pal::wine, Hair::spiky, Hat::horns, Body::suit, Held::none);
        c.skin = pal::rose;
        c.back = Back::bat_wings;
        c.mouth = Mouth::fang;
        c.eyes = Eyes::angry;
        c.accent = pal::red;
        v[17] = person(c);
    }
    // 18: a baby dragon.
    v[18] = [](QPainter& p) { draw_dragon(p, pal::violet, pal::lilac, true); };
    // 19: a moon priestess.
    {
        Chibi c =
            make(pal::ice, pal::blue, pal::white, Hair::long_, Hat::veil, Body::robe, Held::orb);
        c.accent = pal::yellow;
        c.cloth2 = pal::sky;
        v[19] = [c](QPainter& p) {
            QPainterPath moon = circle(11, 11, 7).subtracted(circle(14, 9, 6));
            shade(p, moon, pal::yellow, false);
            draw_chibi(p, c);
        };
    }
    // 20: a moonlight witch who gambles on the moon's favour.
    {
        Chibi c = make(pal::violet, pal::yellow, pal::orange, Hair::wild, Hat::witch, Body::dress,
                       Held::staff);
        c.accent = pal::yellow;
        c.eyes = Eyes::wink;
        v[20] = person(c);
    }
    // 21: a wind-up doll, part machine, part cat charmer.
    {
        Chibi c = make(pal::rose, pal::white, pal::yellow, Hair::twin, Hat::cat_ears, Body::dress,
                       Held::gun);
        c.eyes = Eyes::round;
        c.eye = pal::blue;
        v[21] = [c](QPainter& p) {
            shade(p, rect(4, 34, 14, 3), pal::gold);
            shade(p, circle(5, 35, 3), pal::gold);
            draw_chibi(p, c);
        };
    }
    // 22: a toy soldier whose march lifts every foe's spirit.
    {
        Chibi c =
            make(pal::red, pal::white, pal::ink, Hair::none, Hat::tophat, Body::tunic, Held::drum);
        c.accent = pal::gold;
        v[22] = person(c);
    }
    // 23: a young vampire count who steals spirit.
    {
        Chibi c =
            make(pal::ink, pal::white, pal::ink, Hair::spiky, Hat::none, Body::suit, Held::none);
        c.skin = pal::white;
        c.back = Back::cape;
        c.accent = pal::red;
        c.mouth = Mouth::fang;
        c.eye = pal::red;
        v[23] = person(c);
    }
    // 24: a goddess of healing waters.
    {
        Chibi c =
            make(pal::white, pal::sky, pal::gold, Hair::long_, Hat::halo, Body::robe, Held::cross);
        c.back = Back::angel_wings;
        c.cloth2 = pal::white;
        c.eyes = Eyes::closed;
        v[24] = person(c);
    }
    // 25: a fortune teller with a crystal ball.
    {
        Chibi c =
            make(pal::violet, pal::gold, pal::ink, Hair::long_, Hat::veil, Body::dress, Held::orb);
        c.accent = pal::sky;
        c.cloth2 = pal::lilac;
        c.eyes = Eyes::sleepy;
        v[25] = person(c);
    }
    // 26: a bookworm who soaks up knowledge (and the hero's MP).
    {
        Chibi c =
            make(pal::moss, pal::white, pal::ink, Hair::bob, Hat::none, Body::suit, Held::book);
        c.eyes = Eyes::glasses;
        c.accent = pal::red;
        c.mouth = Mouth::open;
        v[26] = person(c);
    }
    // 27: the slap wrestler with enormous hands.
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
    // 28: グーグー, the sleepy cloud-sheep friend of dreamers.
    v[28] = [](QPainter& p) { draw_sheep(p, pal::white, pal::sky); };
    // 29: a guardian monk behind a mirror shield.
    {
        Chibi c = make(pal::orange, pal::yellow, pal::ink, Hair::none, Hat::none, Body::robe,
                       Held::shield);
        c.accent = pal::ice;
        c.eyes = Eyes::closed;
        c.mouth = Mouth::flat;
        v[29] = person(c);
    }
    // 30: a steam robot.
    v[30] = [](QPainter& p) { draw_robot(p, pal::grey, pal::sky, false); };
    // 31: a missile tank.
    v[31] = [](QPainter& p) { draw_tank(p, pal::moss); };
    // 32: a dancer whose dances drain the hero.
    {
        Chibi c =
            make(pal::rose, pal::pink, pal::red, Hair::bun, Hat::flower, Body::dress, Held::ribbon);
        c.accent = pal::yellow;
        c.eyes = Eyes::wink;
        v[32] = person(c);
    }
    // 33: a spirit of the great flow of water.
    v[33] = [](QPainter& p) { draw_spirit(p, pal::teal, Eyes::closed, Mouth::smile); };
    // 34: a turret golem of stone and steel.
    v[34] = [](QPainter& p) { draw_golem(p, pal::tan, pal::sky); };
    // 35: a grand star wizard.
    {
        Chibi c = make(pal::blue, pal::yellow, pal::white, Hair::none, Hat::wizard, Body::robe,
                       Held::staff);
        c.beard = true;
        c.accent = pal::yellow;
        c.back = Back::cape;
        v[35] = [c](QPainter& p) {
            Chibi d = c;
            d.accent = pal::yellow;
            draw_chibi(p, d);
            twinkle(p, 8, 14, 2, pal::yellow);
            twinkle(p, 56, 52, 1, pal::sky);
        };
    }
    // 36: a wandering swordsman whose every blow is critical.
    {
        Chibi c = make(pal::deep, pal::white, pal::ink, Hair::bun, Hat::none, Body::coat,
                       Held::big_sword);
        c.accent = pal::gold;
        c.eyes = Eyes::angry;
        c.mouth = Mouth::flat;
        v[36] = person(c);
    }
    // 37: a lazy cat who mostly does nothing at all.
    v[37] = [](QPainter& p) { draw_big_cat(p, pal::grey, true, Hat::none, pal::grey); };
    // 38: a boastful chick with a tiny sword.
    v[38] = [](QPainter& p) { draw_chick(p, pal::yellow); };
    // 39: a girl who carries a cross and talks spirits into leaving.
    {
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
