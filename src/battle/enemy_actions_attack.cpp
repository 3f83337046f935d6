// The でこぴん family: four strengths of the flick and the miss. A hero behind a reflection
// wall turns the flick back on the enemy, never felling it.

#include "battle/enemy_actions.h"

#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/numbers.h"

#include <string>

namespace verusora {

namespace {

// Shows the flick's announcement and lands `d` on the hero, or back on the caster from behind
// a reflection wall (leaving it at least 1 HP).
TurnEnd flick(Game& g, int slot, const char* announcement, int64_t d) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(slot);
    show_message(g, announcement);
    if (s.hero_status == status_reflection) {
        show_message(g, "でこぴんを反射した！");
        g.platform.sleep(100);
        hit_flash(g, s.acting_enemy);
        if (e.hp - d < 1) d = int64_t{e.hp} - 1;
        e.hp = sat32(e.hp - d);
        status_refresh(g);
        show_message(g, std::to_string(sat32(d)) + "ダメージ与えた");
    } else {
        damage_hero(g, sat32(d));
    }
    return TurnEnd::finish;
}

// The caster's spirit and level; the hero's HP as it was before the hit.
struct Flicker {
    int64_t sv, lv, hero_hp;
    Flicker(const Game& g, int slot)
        : sv(g.state.enemy_slots[slot].spirit_value), lv(g.state.enemy_slots[slot].level),
          hero_hp(g.state.hero_hp) {}
};

TurnEnd lv1_flick(Game& g, int slot) {
    Flicker c(g, slot);
    int64_t d = g.random(2) + (c.sv / 15 + c.lv) / 4 + 1;
    return flick(g, slot, "でこぴん>Lv1でこぴん", d);
}

TurnEnd critical_flick(Game& g, int slot) {
    Flicker c(g, slot);
    int64_t d = g.random(2) + c.sv / 14 + c.lv + 6 + c.hero_hp / 8;
    return flick(g, slot, "でこぴん>でこぴんｸﾘﾃｨｶﾙ", d);
}

TurnEnd lv2_flick(Game& g, int slot) {
    Flicker c(g, slot);
    int64_t d = g.random(2) + (c.sv / 15 + c.lv) / 2 + 1;
    return flick(g, slot, "でこぴん>Lv2でこぴん", d);
}

TurnEnd soldin_flick(Game& g, int slot) {
    Flicker c(g, slot);
    int64_t d = g.random(2) + c.sv / 3 + c.lv + c.hero_hp / 4 + 1;
    return flick(g, slot, "でこぴん>\r奥義ソルディンでこぴん", d);
}

TurnEnd missed_flick(Game& g, int /*slot*/) {
    show_message(g, "でこぴん>Lv1でこぴん\r\rミスした");
    return TurnEnd::pass;
}

} // namespace

std::span<const EnemyAction> attack_actions() {
    static constexpr EnemyAction rows[] = {
        {0, "lv1_flick", lv1_flick},        {1, "critical_flick", critical_flick},
        {6, "missed_flick", missed_flick},  {23, "lv2_flick", lv2_flick},
        {31, "soldin_flick", soldin_flick},
    };
    return rows;
}

} // namespace verusora
