/*
 * Settles what the hero's condition does before a command can be given. Each condition either
 * wears off on a draw, takes its toll and lets the turn go on, restricts the menu, or costs the
 * turn. A lost turn is handed on from in here through lose_turn, so a caller that receives lost
 * must not call next_turn again.
 */
#include "battle/hero_status.h"

#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "battle/turns.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/numbers.h"

#include <string>

namespace verusora {
namespace {

using std::to_string;

void hero_confused(Game& g) {
    GameState& s = g.state;
    show_message(g, s.hero_name + "は混乱している････");
    switch (g.random(3)) {
    case 0:
        show_message(g, "何もしなかった");
        break;
    case 1: {
        // Hitting oneself uses a twentieth of the spirit, while the blow at an enemy below uses
        // all of it: spirit 90 gives 4 here and 90 there.
        int32_t n = s.spirit_value / 20;
        show_message(g, "自分を攻撃した\r\r" + to_string(n) + "ダメージ受けた");
        hurt_flash(g);
        sub(s.hero_hp, n); // no floor: the next enemy turn may see death
        status_refresh(g);
        break;
    }
    default: {
        s.target_slot = random_living_enemy(g);
        EnemySlot& t = s.slot(s.target_slot);
        int32_t n = s.spirit_value;
        // The struck enemy keeps at least 1 HP: 40 HP against spirit 90 turns the damage into 39.
        if (int64_t{t.hp} - n < 1) n = t.hp - 1;
        show_message(g, t.name + "を攻撃した\r\r" + to_string(n) + "ダメージ与えた");
        hit_flash(g, s.target_slot);
        sub(t.hp, n);
        status_refresh(g);
        break;
    }
    }
}

HeroPhase lose_turn(Game& g) {
    next_turn(g);
    return HeroPhase::lost;
}

} // namespace

HeroPhase hero_status_phase(Game& g) {
    GameState& s = g.state;
    switch (s.hero_status) {
    case status_sleep:
        // Two draws in three keep the hero asleep. Waking clears the status and falls through to a
        // normal turn.
        if (g.random(3) != 0) {
            show_message(g, s.hero_name + "は眠っている････");
            return lose_turn(g);
        }
        show_message(g, s.hero_name + "は目を覚ました！");
        s.hero_status = status_none;
        break;
    case status_poison: {
        // With a maximum of 110 HP the tick is 10 to 13.
        int32_t d = sum32(g.random(4), s.hero_max_hp / 11);
        sub(s.hero_hp, d);
        hurt_flash(g);
        // Unlike the self-inflicted blow in confusion, poison stops at 1 HP, and the message then
        // reports 0.
        if (s.hero_hp < 1) s.hero_hp = 1, d = 0;
        show_message(g, s.hero_name + "は毒に苦しんでいる････\r＞" + to_string(d) + "のダメージ");
        break;
    }
    case status_stone:
        if (g.random(4) != 0) {
            show_message(g, s.hero_name + "は石化して動けない････");
            return lose_turn(g);
        }
        show_message(g, s.hero_name + "は石化から復活した");
        s.hero_status = status_none;
        break;
    case status_healing: {
        int32_t h = sum32(g.random(4), s.hero_max_hp / 9);
        add(s.hero_hp, h);
        // Healing that reaches the maximum is cut there and reported as 0.
        if (s.hero_hp >= s.hero_max_hp) s.hero_hp = s.hero_max_hp, h = 0;
        recovery_sweep(g);
        show_message(g, s.hero_name + "は癒された････\r＞" + to_string(h) + "の回復");
        break;
    }
    case status_berserk: {
        // Spirit 50 rises by 6 to 9, and the rise also applies on the turn when the hero calms
        // down.
        int32_t u = sum32(g.random(4), s.spirit_value / 10 + 1);
        add(s.spirit_value, u);
        if (g.random(4) != 0) {
            hero_berserk_band(g);
            show_message(g, s.hero_name + "は凶暴化している････\r＞" + s.hero_name + "の精霊が" +
                                to_string(u) + "上昇");
        } else {
            show_message(g, s.hero_name + "は冷静に戻った");
            s.hero_status = status_none;
        }
        break;
    }
    case status_attack_sealed:
        // The seal holds on six draws in seven and returns at once, skipping the refresh at the
        // end. When it lifts, the hero gets the full turn.
        if (g.random(7) != 0) return HeroPhase::attack_sealed;
        show_message(g, s.hero_name + "は攻撃技が使えるようになった");
        s.hero_status = status_none;
        break;
    case status_magic_sealed:
        if (g.random(7) != 0) return HeroPhase::magic_sealed;
        show_message(g, s.hero_name + "は魔法が使えるようになった");
        s.hero_status = status_none;
        break;
    case status_confusion:
        if (g.random(3) != 0) {
            // The confused act refreshes the display itself where it changes HP, so nothing is
            // left to do but hand the turn on.
            hero_confused(g);
            return lose_turn(g);
        }
        show_message(g, s.hero_name + "は正気を取り戻した！");
        s.hero_status = status_none;
        break;
    default:
        break;
    }
    status_refresh(g);
    return HeroPhase::act;
}

} // namespace verusora
