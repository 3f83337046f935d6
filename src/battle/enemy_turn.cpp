/*
 * Plays out one enemy turn in stages, each of which can end it. The status condition comes first,
 * and a result of pass there hands the turn on before any attack is drawn. Otherwise the enemy's
 * spirit shrinks by one, an action is drawn and run, and finish_enemy_turn looks at the hero's HP
 * to choose between the next turn and hero_death. Damage and healing are written straight into the
 * shared GameState.
 */
#include "battle/enemy_turn.h"

#include "battle/battle_effects.h"
#include "battle/battle_end.h"
#include "battle/turns.h"
#include "dungeon/leave_dungeon.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/score.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "state/spirit_code.h"

#include <string>

namespace verusora {
namespace {

using std::to_string;

// A confused enemy always loses its turn, whichever of the three outcomes is drawn, and neither
// kind of blow here is meant to kill.
TurnEnd enemy_confused(Game& g, int slot) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(slot);
    show_message(g, e.name + "は混乱している･･･");
    switch (g.random(3)) {
    case 0:
        show_message(g, "何もしなかった");
        break;
    case 1: {
        s.target_slot = slot;
        int32_t d = e.spirit_value / 10;
        // Caps the blow so that 1 HP is left: with 8 HP and spirit 120, d starts at 12 and becomes
        // 7. The subtraction is widened to 64 bits so that it cannot overflow.
        if (int64_t{e.hp} - d <= 0) d = e.hp - 1;
        show_message(g, "自分を攻撃した");
        hit_flash(g, slot);
        sub(e.hp, d);
        status_refresh(g);
        show_message(g, to_string(d) + "ダメージ与えた");
        break;
    }
    default: {
        int32_t d = e.spirit_value / 4;
        // The same cap for the hero: 30 HP against spirit 200 turns 50 into 29.
        if (s.hero_hp <= d) d = s.hero_hp - 1;
        show_message(g, s.hero_name + "を攻撃した\r\r" + to_string(d) + "ダメージ与えた");
        hurt_flash(g);
        sub(s.hero_hp, d);
        status_refresh(g);
        break;
    }
    }
    return TurnEnd::pass;
}

} // namespace

TurnEnd enemy_status_phase(Game& g, int slot) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(slot);
    switch (e.status) {
    case status_sleep:
        if (g.random(4) != 1) {
            show_message(g, e.name + "は眠っている････");
            return TurnEnd::pass;
        }
        show_message(g, e.name + "は目を覚ました！");
        e.status = status_none;
        break;
    case status_poison: {
        int32_t d = sum32(g.random(4), e.max_hp / 11);
        hit_flash(g, slot);
        sub(e.hp, d);
        // Poison cannot finish an enemy off. A tick that would do so leaves 1 HP and is reported
        // as 0 damage.
        if (e.hp <= 0) e.hp = 1, d = 0;
        show_message(g, e.name + "は毒に苦しんでいる････\r＞" + to_string(d) + "のダメージ");
        break;
    }
    case status_stone:
        if (g.random(6) != 0) {
            show_message(g, e.name + "は石化して動けない････");
            return TurnEnd::pass;
        }
        show_message(g, e.name + "は石化から復活した");
        e.status = status_none;
        break;
    case status_healing: {
        int32_t h = sum32(g.random(4), e.max_hp / 9);
        s.target_slot = slot;
        recovery_sweep(g);
        add(e.hp, h);
        // Reaching the maximum also sets the reported amount to 0, so the message gives a figure
        // only while HP stays below full.
        if (e.hp >= e.max_hp) e.hp = e.max_hp, h = 0;
        show_message(g, e.name + "は癒された････\r＞" + to_string(h) + "の回復");
        break;
    }
    case status_berserk: {
        int32_t u = sum32(g.random(4), e.spirit_value / 10 + 1);
        // The spirit grows before the calming draw, so the turn on which the enemy calms down
        // still adds to it. Spirit 50 gains 6 to 9.
        add(e.spirit_value, u);
        if (g.random(4) != 0) {
            berserk_sweep(g);
            show_message(g, e.name + "は凶暴化している････\r＞" + e.name + "の精霊が" +
                                to_string(u) + "上昇");
        } else {
            show_message(g, e.name + "は冷静に戻った");
            e.status = status_none;
        }
        break;
    }
    case status_confusion:
        if (g.random(5) != 0) return enemy_confused(g, slot);
        show_message(g, e.name + "は正気を取り戻した！");
        e.status = status_none;
        break;
    default:
        break;
    }
    // Here finish means that the enemy is still free to act, not that its turn is over.
    return TurnEnd::finish;
}

void enemy_turn(Game& g, int slot) {
    EnemySlot& e = g.state.slot(slot);
    if (enemy_status_phase(g, slot) == TurnEnd::pass) {
        next_turn(g);
        return;
    }
    status_refresh(g);
    show_message(g, e.name + "の攻撃");
    // The spirit wears down by one per attack but stays at 1 or more: 3 becomes 2, while 2, 1 and
    // 0 all give 1.
    e.spirit_value = e.spirit_value <= 2 ? 1 : e.spirit_value - 1;
    int code = draw_enemy_action(g, e);
    if (run_enemy_action(g, slot, code) == TurnEnd::pass) {
        next_turn(g);
        return;
    }
    finish_enemy_turn(g);
}

void finish_enemy_turn(Game& g) {
    if (g.state.hero_hp > 0)
        next_turn(g);
    else
        hero_death(g);
}

void hero_death(Game& g) {
    GameState& s = g.state;
    s.hero_hp = 0;
    show_message(g, s.hero_name + "は死んでしまった");
    add_score(g, -30, "YourDeath!");
    s.combo = 0;
    g.form.combo_l.set_caption("");
    add(s.death_count, 1);
    // The flag makes this a one-time award, first reached when the count passes 100.
    if (s.death_count > 100 && s.title_flags[title_slot::reaper] == 0) {
        s.title_flags[title_slot::reaper] = 1;
        s.death_count = 101;
        show_message(g, "Extra称号【死神】を受諾した！");
        g.platform.sleep(400);
        add_score(g, -3000, "BadCode!!");
    }
    if (s.current_class == 3) {
        show_message(g, "････復活した");
    } else {
        s.spirit_value = 1;
        s.spirit_effect = spirit_code::none;
        status_refresh(g);
        // The message quotes the spirit's old name, so it has to come before the name is replaced.
        show_message(g, s.hero_name + "の精霊【" + s.spirit_name + "】が奪われた");
        s.spirit_name = "ぬけがら";
        status_refresh(g);
        s.money /= 2;
        status_refresh(g);
        show_message(g, "お金が1/2になった\r････復活した");
    }
    // HP and MP are refilled and both battle flags cleared before the battle is closed and the
    // dungeon left.
    s.hero_hp = s.hero_max_hp;
    s.hero_mp = s.hero_max_mp;
    s.boss_battle = 0;
    s.extra_battle = 0;
    end_battle(g);
    leave_dungeon(g);
}

} // namespace verusora
