/*
 * Pays out what a finished battle brings and puts the dungeon view back. end_battle is the hub: it
 * clears the battle screen and state, then reads boss_battle and extra_battle to choose between
 * the boss rewards, the extra reward and plain walking. flee_click gets there only after a
 * successful flight, which it refuses while either flag is 1, so fleeing never collects those
 * rewards. Rewards are written straight into g.state, and the one-time ones are guarded by what
 * the state already holds. A boss win in dungeon 7 leaves through the ending instead of
 * leave_dungeon.
 */
#include "battle/battle_end.h"

#include "battle/encounters.h"
#include "battle/spirit_effects.h"
#include "battle/turns.h"
#include "dungeon/leave_dungeon.h"
#include "progress/status_refresh.h"
#include "shell/drawing.h"
#include "shell/form/own_texts.h"
#include "shell/message.h"
#include "shell/picture_effects.h"
#include "shell/score.h"
#include "state/file_error.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "state/save_file.h"

namespace verusora {
namespace {

void gold(Game& g, int32_t amount, int wait_ms) {
    add(g.state.money, amount);
    show_message(g, "金塊" + std::to_string(amount) + "円を発見した");
    g.platform.sleep(wait_ms);
}

// A prize given once: only while not owned, then owned.
void prize(Game& g, int item, const std::string& message, int32_t points, int wait_ms) {
    // An item already owned brings neither message nor points, so beating the same boss again
    // cannot pay the prize twice.
    if (g.state.item_owned[item] != 0) return;
    show_message(g, message);
    add_score(g, points, "ExtraItem!");
    g.platform.sleep(wait_ms);
    g.state.item_owned[item] = 1;
}

void named_prize(Game& g, int item, int32_t points) {
    prize(g, item, "【" + g.tables.item_table[item].name + "】を入手した！", points, 200);
}

// Overwrites whatever the entry held with 2, so repeating the fight changes nothing further.
void figure_fought(Game& g, int figure) {
    g.state.figure_owned[figure] = 2;
}

// Adds the dungeon's own row to the gold end_battle has already paid. Gold rows pay at each win,
// while prizes and techniques are given once; a dungeon without a case, such as 0 to 6, adds
// nothing.
void boss_row_reward(Game& g) {
    GameState& s = g.state;
    switch (s.dungeon_number) {
    case 7:
        gold(g, 3000, 200);
        prize(g, 308, "【宝石・エリスグリーン】を手に入れた！", 1000, 500);
        break;
    case 8:
        gold(g, 7000, 200);
        break;
    case 9:
        gold(g, 5000, 300);
        // Level 0 means not yet learned. Without this test a later win would throw a technique
        // raised above 1 back to 1.
        if (s.technique_level(technique::eat) == 0) {
            show_message(g, "なんと・・・・");
            s.technique_level(technique::eat) = 1;
            show_message(g, "【食べる】を修得した！");
            add_score(g, 1000, "");
            g.platform.sleep(500);
        }
        break;
    case 10:
        gold(g, 8000, 200);
        break;
    case 11:
        gold(g, 9000, 200);
        break;
    case 12:
        gold(g, 15000, 200);
        prize(g, 309, "【宝石・アマンディーヌ】を手に入れた！", 5000, 500);
        break;
    case 13:
        figure_fought(g, 10);
        s.map_unlocked[9] = 1;
        show_message(g, "遠い地で【幻の試合場言い伝えの詩１】が出現した・・・・");
        g.platform.sleep(200);
        break;
    case 14:
        figure_fought(g, 11), named_prize(g, 301, 3000);
        break;
    case 15:
        figure_fought(g, 12), named_prize(g, 302, 4000);
        break;
    case 16:
        figure_fought(g, 13), named_prize(g, 303, 5000);
        break;
    case 17:
        figure_fought(g, 14);
        s.map_unlocked[12] = 1;
        show_message(g, "遠い地で【幻の試合場言い伝えの詩４】が出現した・・・・");
        g.platform.sleep(200);
        break;
    case 18:
        figure_fought(g, 15), named_prize(g, 304, 10000);
        break;
    case 19:
        s.map_unlocked[20] = 1;
        gold(g, 10000, 200);
        prize(g, 306, "【宝石・グーグーの願い】を手に入れた！", 7000, 500);
        break;
    case 20:
        gold(g, 10000, 200);
        prize(g, 307, "【宝石・君と共に】を手に入れた！", 10000, 500);
        break;
    case 21:
        figure_fought(g, 6);
        if (s.technique_level(technique::cry) == 0) {
            show_message(g, "【泣く】の技を修得した！");
            s.technique_level(technique::cry) = 1;
            add_score(g, 1000, "");
        }
        break;
    case 22:
        prize(g, 321, "【宝石・最期の星】を手に入れた！", 10000, 500);
        break;
    default:
        break;
    }
}

// Does not test ownership itself: the callers ask owned first, or the 4444 points would be paid
// again.
void rare_item(Game& g, int item) {
    show_message(g, "レアItem【" + g.tables.item_table[item].name + "】を手に入れた！");
    g.platform.sleep(300);
    add_score(g, 4444, "レアItem!");
    g.state.item_owned[item] = 1;
}

bool owned(Game& g, int item) {
    return g.state.item_owned[item] != 0;
}

void extra_reward(Game& g) {
    GameState& s = g.state;
    // The item is drawn only while unowned, but the 3000 is paid either way. random(3) gives 0 to
    // 2, so dungeon 2 yields item 310 one time in three; dungeon 4 passes 2, one time in two.
    auto chance_then_gold = [&](int item, int chance) {
        if (!owned(g, item) && g.random(chance) == 0) rare_item(g, item);
        show_message(g, "金塊3000円を手に入れた！");
        add(s.money, 3000);
        status_refresh(g);
    };
    // An unowned item comes half the time. A lost draw or an item already owned falls through to
    // other, and with that owned too nothing is given.
    auto chance_or_other = [&](int item, int other) {
        if (!owned(g, item) && g.random(2) == 0)
            rare_item(g, item);
        else if (!owned(g, other))
            rare_item(g, other);
    };
    // No draw here: with neither owned, dungeon 7 gives 315 first, 317 the next time and nothing
    // after that.
    auto first_unowned = [&](int item, int other) {
        if (!owned(g, item))
            rare_item(g, item);
        else if (!owned(g, other))
            rare_item(g, other);
    };
    switch (s.dungeon_number) {
    case 2:
        chance_then_gold(310, 3);
        break;
    case 3:
        chance_then_gold(311, 3);
        break;
    case 4:
        chance_then_gold(312, 2);
        break;
    case 5:
        chance_or_other(313, 401);
        break;
    case 6:
        chance_or_other(314, 400);
        break;
    case 7:
        first_unowned(315, 317);
        break;
    case 8:
        first_unowned(316, 318);
        break;
    case 19:
        // Unlike the items, this has no ownership guard, so the limit rises by 100 at each such
        // win.
        show_message(g, "【寿命】の上限が100増えた！");
        add(s.max_lifespan, 100);
        break;
    case 20:
        show_message(g, "【防御力】の上限が100増えた！");
        add(s.max_defence, 100);
        break;
    case 22:
        if (!owned(g, 320)) rare_item(g, 320);
        break;
    default:
        break;
    }
}

// A failed save is reported and goes no further, so clear_the_game still reaches the ending. Only
// file_error is caught here.
void save_or_report(Game& g) {
    try {
        save_game(g.state, g.tables, g.files());
    } catch (const file_error& e) {
        g.platform.error(e.what());
    }
}

void clear_the_game(Game& g) {
    GameState& s = g.state;
    MainForm& f = g.form;
    show_message(g, "この世界を統括した");
    show_message(g, "クリア！！！");
    // Needs a game without deaths and the title not yet held, so the bonus is paid once. The flag
    // is set before the save below so that the file records it.
    if (s.death_count == 0 && s.title_flags[title_slot::undying] == 0) {
        show_message(g, "NoMissボーナス!!");
        add_score(g, 9999, "NoMiss!!");
        g.platform.sleep(500);
        s.title_flags[title_slot::undying] = 1;
        show_message(g, "称号【不死身伝説】が授与された！");
    }
    save_or_report(g);
    constexpr const char* portraits[] = {ending_portrait_0, ending_portrait_1, ending_portrait_2,
                                         ending_portrait_3};
    // One draw picks both picture and caption, so pic2.bmp goes with portraits[2]. The bound must
    // match the number of portraits.
    int n = g.random(4);
    load_picture(g, f.end_cg2, "pic" + std::to_string(n) + ".bmp");
    f.end_l.set_caption(portraits[n]);
    f.end_box.show();
}

} // namespace

void end_battle(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    f.binta_kingdom_button.hide();
    // The button's visibility serves as state here: the gauge is emptied only if the button was
    // showing, so the test must come before hide.
    if (f.soldin_dekopin_button.visible) {
        s.special_gauge = 0;
        f.soldin_dekopin_button.hide();
    }
    f.mark.move_to(-100, -100);
    f.mark2.move_to(-100, -100);
    for (Control* c : {&f.battle_box, &f.w_box, &f.t_box, &f.m_box, &f.e_state, &f.e_state2,
                       &f.e_state3, &f.e_state4})
        c->hide();
    s.selected_technique = 0;
    clear_enemy_slots(s);
    // A maximum of 200 HP gives back 50 and a maximum of 90 MP gives back 30, after a flight as
    // well as a win.
    add(s.hero_hp, s.hero_max_hp / 4);
    add(s.hero_mp, s.hero_max_mp / 3);
    s.hero_status = status_none;
    if (s.boss_battle == 1) {
        add(s.plant_growth, 1);
        // Dungeon 3 at hero level 10 pays 4 * 100 + 200 = 600. The sum is done in 64 bits so that
        // a high level cannot overflow, and sat32 fits it for the message.
        int64_t gold_found = (int64_t{s.dungeon_number} + 1) * 100 + 20 * int64_t{s.hero_level};
        add(s.money, gold_found);
        show_message(g, "金塊" + std::to_string(sat32(gold_found)) + "円を発見した");
        // The bounds keep this to entries 1 to 8; entries 9, 12 and 20 are opened by
        // boss_row_reward instead.
        if (s.dungeon_number >= 0 && s.dungeon_number <= 7)
            s.map_unlocked[s.dungeon_number + 1] = 1;
        boss_row_reward(g);
        if (s.dungeon_number == 7) {
            clear_the_game(g); // boss_battle stays 1: the game closes from the ending
            return;
        }
        // While this is 1, flee_click refuses flight and end_battle pays boss rewards, so it is
        // dropped before the hero leaves.
        s.boss_battle = 0;
        leave_dungeon(g);
        return;
    }
    if (s.extra_battle == 1) {
        extra_reward(g);
        s.extra_battle = 0;
    }
    f.d_state.show();
    f.danjyon_box.show();
    close_to_black(g);
}

// Each refusal or failed try ends in next_turn, so attempting to flee costs the hero the turn.
void flee_click(Game& g) {
    MainForm& f = g.form;
    GameState& s = g.state;
    for (Control* c : {&f.battle_box, &f.w_box, &f.t_box, &f.m_box}) c->hide();
    if (s.extra_battle == 1 || s.boss_battle == 1) {
        show_message(g, "逃げられない！");
        return next_turn(g);
    }
    if (s.spirit_effect == spirit_code::no_flight) {
        show_message(g, "精霊の力によって、逃げられない！");
        return next_turn(g);
    }
    show_message(g, s.hero_name + "＞逃げる\r↓\r↓\r↓");
    int32_t n = 3 - s.luck / 10;
    if (n < 0) n = 1;
    // random(n) yields 0 to n - 1, and 0 escapes. Luck 5 leaves n at 3, one chance in three; luck
    // 15 leaves 2, one in two.
    if (g.random(n) != 0) {
        show_message(g, "↓\r↓\r↓\r失敗！");
        return next_turn(g);
    }
    show_message(g, "↓\r↓\r↓\r成功！");
    show_message(g, "経験値を10取得した");
    add(s.hero_exp, 10);
    add(s.flee_count, 1);
    end_battle(g);
}

} // namespace verusora
