/*
 * Plays out what a dungeon event button, or a trap walked into, does to the hero. Each click
 * handler shows its opening text, draws from g.random, changes GameState, tells the player the
 * result and hides its own button on every way out. The search and the trap box settle which
 * ordinary item is on offer before they draw the outcome, so a failed pick ends the event with
 * nothing. The two trap outcomes share spring_trap and differ only in the Severity they pass; they
 * touch no button, because advance_click hides it before calling them.
 */
#include "world/dungeon_events.h"

#include "battle/battle_effects.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/score.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "state/spirit_code.h"

#include <algorithm>

namespace verusora {
namespace {

constexpr const char* found = "↓\r↓\r↓\r何かを発見した！";
constexpr const char* nothing = "↓\r↓\r何も無かった････";
constexpr const char* star_found = "なんと星を1個見つけた！";

std::string signature() {
    return "\r\r　　　　　　　　林より";
}

// The loss is taken first and the result then lifted to 1, so these penalties can't bring the hero
// down: 6 less 10 ends at 1, not -4.
void lower_floor_1(int32_t& v, int32_t by) {
    sub(v, by);
    v = std::max(v, 1);
}

// The two halves of an injury message. `first` is glued straight onto the hero's name, so it has
// to begin with the particle; `second` goes below the arrow and names the loss.
struct Injury {
    std::string first;
    std::string second;
};

void injure(Game& g, const Injury& injury) {
    show_message(g, g.state.hero_name + injury.first + "\r↓\r" + injury.second);
}

void dodge(Game& g) {
    show_message(g, g.state.hero_name + "は素早くかわした。");
}

// How hard a trap hits: a trap box draws one more outcome (the spirit's effect), cuts deeper and
// takes twice the money.
struct Severity {
    // Exclusive upper bound of the draw in spring_trap. With 6 the draw ends at 5 and the default
    // branch is out of reach; with 7 a draw of 6 lands there.
    int outcomes;
    // Used in integer division, which drops the remainder: 25 divided by 3 leaves 8.
    int32_t divisor;
    int32_t money_factor;
    const char* wound;      // ケガ, 大ケガ
    const char* left;       // what is left of a number: 半分, 1/3
    const char* spirit_cut; // what the spirit loses
};

void spring_trap(Game& g, const Severity& v) {
    GameState& s = g.state;
    show_message(g, "トラップ！！");
    int r = g.random(v.outcomes);
    // Leaves before the flash and the refresh, since a dodge changes no number.
    if (r == 2) return dodge(g);
    hurt_flash(g);
    // Builds the usual pair of texts from the body part and the number hit. For a plain trap "足"
    // and "Hpが" give "は足をケガした。" and "Hpが半分になってしまった". The stumble and the spirit cases don't fit
    // this pattern and fill in Injury themselves.
    auto wound = [&](const char* part, const char* what) {
        return Injury{std::string("は") + part + "を" + v.wound + "した。",
                      std::string(what) + v.left + "になってしまった"};
    };
    Injury injury;
    switch (r) {
    case 0:
        s.hero_hp /= v.divisor;
        injury = wound("足", "Hpが");
        break;
    case 1:
        s.hero_mp /= v.divisor;
        injury = wound("頭", "Mpが");
        break;
    case 3:
        s.hero_exp /= v.divisor;
        injury = wound("腕", "経験値が");
        break;
    case 4: {
        // The draw gives 10 to 99, so a plain trap costs 10 to 99 yen and a trap box an even sum
        // from 20 to 198.
        int32_t m = v.money_factor * (g.random(90) + 10);
        add(s.money, -m);
        injury = {"はつまづいた。", "お金を" + std::to_string(m) + "円落としてしまった"};
        break;
    }
    case 5:
        s.spirit_value /= v.divisor;
        // spirit_cut states what was lost, while `left` states what remains, hence a text of its
        // own: dividing by 3 leaves a third, which is told as a loss of 2/3.
        injury = {std::string("は胸を") + v.wound + "した。", v.spirit_cut};
        break;
    default:
        s.spirit_effect = spirit_code::none;
        injury = {std::string("は心を") + v.wound + "した。", "精霊効果が消滅した"};
        break;
    }
    status_refresh(g);
    injure(g, injury);
}

// Rare finds among items 512..767; unnamed redraws are bounded so an empty range cannot hang.
int rare_item_pick(Game& g) {
    const auto& items = g.tables.item_table;
    auto draw = [&] { return 512 + g.random(256); };
    int b = draw();
    // One counter serves both limits. An owned item is redrawn only while fewer than 400 redraws
    // were made and is accepted after that; an unnamed one is redrawn up to 2000 times. The result
    // can therefore still be owned or unnamed, and the caller has to test it again.
    for (int draws = 0;
         (items[b].name.empty() || (g.state.item_owned[b] == 1 && draws < 400)) && draws < 2000;
         ++draws)
        b = draw();
    return b;
}

} // namespace

// Makes one draw and then at most `limit` redraws, so a limit of 300 looks at no more than 301
// items. The last candidate goes through the same test as the others, cards and owned items
// included; any index returned is thus a named, unowned item that isn't a card, and callers mark
// it owned without asking again.
int ordinary_item_pick(Game& g, int limit) {
    const auto& items = g.tables.item_table;
    const auto& owned = g.state.item_owned;
    auto bad = [&](int a) {
        return is_card(items[a].type) || items[a].name.empty() || owned[a] == 1;
    };
    int a = g.random(256);
    for (int redraws = 0; bad(a) && redraws < limit; ++redraws) a = g.random(256);
    return bad(a) ? -1 : a;
}

void search_click(Game& g) {
    GameState& s = g.state;
    show_message(g, "ゴソゴソ\r↓\r↓\r↓");
    int item = ordinary_item_pick(g, 300);
    // Holds for every outcome, not just the item: with no item to offer, the draw for money,
    // spirits or the spring isn't made at all.
    if (item < 0) {
        show_message(g, nothing);
        g.form.sira_b.hide();
        return;
    }
    // Out of twelve: six give the item, one spirits, two money, one a star, one nothing, and one
    // the spring that fills Hp and Mp.
    int r = g.random(12);
    if (r <= 5) {
        show_message(g, found);
        s.item_owned[item] = 1;
        show_message(g, "【" + g.tables.item_table[item].name + "】を手に入れた");
    } else if (r == 6) {
        show_message(g, found);
        // The range grows with the level: at level 10 this is 5 to 14 spirits, and the money below
        // is 100 to 109 yen.
        int32_t n = g.random(s.hero_level) + 5;
        add(s.spirit_value, n);
        show_message(g, "精霊達を見つけた！\r精霊が" + std::to_string(n) + "増えた");
    } else if (r <= 8) {
        show_message(g, found);
        int32_t m = g.random(s.hero_level) + 100;
        add(s.money, m);
        show_message(g, "お金" + std::to_string(m) + "円を手に入れた");
    } else if (r == 9) {
        show_message(g, found);
        add(s.stars, 1);
        show_message(g, star_found);
    } else if (r == 10) {
        show_message(g, nothing);
    } else {
        show_message(g, "↓\r↓\r「天使の泉」");
        show_message(g, "Hp,Mpを回復した");
        s.hero_hp = s.hero_max_hp;
        s.hero_mp = s.hero_max_mp;
    }
    g.form.sira_b.hide();
}

void look_click(Game& g) {
    GameState& s = g.state;
    show_message(g, "ジロジロ\r・・・・・・・・・・\r・・・・・・・・・・\r・・・・・・・・・・");
    // Seven in twelve lead to the shortcut, one each to the healing note, the love letter and the
    // scribble, and two to the rumour of the extra enemy.
    int r = g.random(12);
    if (r <= 6) {
        // The shortcut stops one kilometre short of the boss.
        if (int64_t{s.dungeon_length} - 10 > s.dungeon_distance) {
            show_message(g, "『こっちに近道があるよ！』" + signature());
            g.platform.sleep(500);
            int32_t k = g.random(10) + 10;
            // With 100 km in all and 85 walked, a draw of 17 would reach 102, so k becomes 14 and
            // the hero stands at 99. As 11 km or more remain, the shortened k is still at least
            // 10.
            if (s.dungeon_distance + k >= s.dungeon_length)
                k = s.dungeon_length - s.dungeon_distance - 1;
            show_message(g, std::to_string(k) + "Km先に進むことができた！");
            s.dungeon_distance += k;
        } else {
            show_message(g, "何も書いていなかった・・・・");
        }
    } else if (r == 7) {
        show_message(g, "『旅人よ、ここで療養すべし』" + signature());
        g.platform.sleep(400);
        int32_t v = g.random(50) + 5;
        add(s.lifespan, v);
        show_message(g, "【寿命】が" + std::to_string(v) + "回復した！");
    } else if (r == 8) {
        if (s.figure_owned[99] == 1) {
            show_message(g, "『ミルテ殿へ。御慕え申しております』" + signature());
            g.platform.sleep(400);
            show_message(g, "どうやら恋文のようだ・・・・");
        } else {
            show_message(g, "『いとしい人、ミルテ・・・・』" + signature());
            g.platform.sleep(400);
            // One chance in 24, on top of the one in twelve for this note: 1 in 288 for a look.
            // Once figure 99 is owned the branch above is taken, so the score is paid only for the
            // first find.
            if (g.random(24) == 0) {
                show_message(
                    g, "ただの落書きのようだが・・・・！！、なんと【林】の人形が落ちていた。");
                s.figure_owned[99] = 1;
                show_message(g, "フィギュア【林】を手に入れた");
                add_score(g, 5730, "Miraclle!!");
            } else {
                show_message(g, "ただの落書きのようだが・・・・");
            }
        }
    } else if (r == 9) {
        show_message(g, "『へのへのもへじ』" + signature());
        g.platform.sleep(400);
        show_message(g, "ただの落書きのようだ・・・・");
    } else {
        show_message(g,
                     "『この近くに、「" + s.dungeon_extra.name + "」がいるらしい』" + signature());
        g.platform.sleep(400);
        // Makes the extra enemy likely for the next steps. advance_click adds 1 before it draws,
        // so a meeting on the next step has a chance of 1 in 2, then 1 in 3, and so on down to 1
        // in 30.
        s.extra_enemy_rate = 1;
    }
    g.form.sira2_b.hide();
}

void disarm_click(Game& g) {
    GameState& s = g.state;
    show_message(g, "カチャカチャ\r↓\r↓\r↓");
    if (g.random(5) != 0) {
        show_message(g, "↓\r↓\r↓\rワナの解除に成功した！");
        // Experience is held at 100: 95 plus 10 ends at 100.
        s.hero_exp = std::min(sum32(s.hero_exp, 10), 100);
        status_refresh(g);
        show_message(g, "経験値を10取得した");
    } else {
        show_message(g, "↓\r↓\r失敗！！");
        hurt_flash(g);
        lower_floor_1(s.hero_hp, 10);
        status_refresh(g);
        show_message(g, "Hpが10減った");
    }
    g.form.wana_b.hide();
}

void trap_box_click(Game& g) {
    GameState& s = g.state;
    const auto& items = g.tables.item_table;
    show_message(g, "ガチャリ・・・\r↓\r↓\r↓");
    // One try in five fails. It costs Mp with a floor of 1 and ends the event before an item is
    // picked.
    if (g.random(5) == 0) {
        show_message(g, "↓\r↓\r大失敗！！");
        hurt_flash(g);
        lower_floor_1(s.hero_mp, 20);
        status_refresh(g);
        show_message(g, "Mpが20減った");
        g.form.d_wana_b.hide();
        return;
    }
    show_message(g, "↓\r↓\r↓\rトラップ箱の解除に成功した！");
    int item = ordinary_item_pick(g, 253);
    if (item < 0) {
        show_message(g, nothing);
        g.form.d_wana_b.hide();
        return;
    }
    int r = g.random(10);
    if (r <= 5) {
        s.item_owned[item] = 1;
        show_message(g, "【" + items[item].name + "】を見つけた！");
    } else if (r == 6) {
        int b = rare_item_pick(g);
        // rare_item_pick can give up with an unnamed or owned item; a star takes its place then.
        if (!items[b].name.empty() && s.item_owned[b] != 1) {
            s.item_owned[b] = 1;
            show_message(g, "レアitem＞\r【" + items[b].name + "】を見つけた！");
            add_score(g, 777, "レアItem!");
        } else {
            add(s.stars, 1);
            show_message(g, star_found);
        }
    } else if (r <= 8) {
        // Doubled in 64 bits and only then brought back to 32, so a huge level can't overflow.
        // Level 10 gives even sums from 100 to 118.
        int32_t m = sat32(2 * int64_t{g.random(s.hero_level)} + 100);
        add(s.money, m);
        show_message(g, "お金" + std::to_string(m) + "円を手に入れた！");
    } else {
        add(s.stars, 1);
        show_message(g, star_found);
    }
    g.form.d_wana_b.hide();
}

void trap_outcome(Game& g) {
    spring_trap(g, {6, 2, 1, "ケガ", "半分", "精霊達が半分減少した"});
}

void trap_box_outcome(Game& g) {
    spring_trap(g, {7, 3, 2, "大ケガ", "1/3", "精霊達が2/3減少した"});
}

} // namespace verusora
