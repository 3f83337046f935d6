/*
 * Turns the raw strength of a blow, in either direction, into final damage, applies it to the
 * state and then shows it; the sums run in 64 bits and are cut to 32 at the end.
 */
#include "battle/damage.h"

#include "battle/battle_effects.h"
#include "battle/spirit_effects.h"

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/numbers.h"

#include <algorithm>

namespace verusora {

void damage_enemy(Game& g, int32_t amount) {
    GameState& s = g.state;
    // 20 deaths and a combo of 30 give 20 - 10 = 10; a long combo cancels the bonus but never
    // makes it negative.
    int64_t bonus = std::max<int64_t>(int64_t{std::min(s.death_count, 90)} - s.combo / 3, 0);
    int64_t d = std::max<int64_t>(int64_t{amount} + bonus, 1);
    if (const SpiritEffect* e = find_spirit_effect(s.spirit_effect))
        d += int64_t{e->strike} * s.hero_level;
    int32_t dealt = sat32(d);
    hit_flash(g, s.target_slot);
    if (s.target_slot >= 1 && s.target_slot <= 4) {
        EnemySlot& e = s.slot(s.target_slot);
        sub(e.hp, dealt);
    }
    status_refresh(g);
    show_message(g, std::to_string(dealt) + "ダメージ与えた");
}

void damage_hero(Game& g, int32_t amount) {
    GameState& s = g.state;
    int64_t d = int64_t{amount} + 2 * int64_t{s.dungeon_number};
    // A divisor of 0 means no guard effect and must not reach the division. With d 50, divisor 5
    // and sign -1, 40 remains.
    if (const SpiritEffect* e = find_spirit_effect(s.spirit_effect); e && e->guard_divisor)
        d += e->guard_sign * (d / e->guard_divisor);
    int32_t taken = sat32(std::max<int64_t>(d, 1));
    sub(s.hero_hp, taken);
    hurt_flash(g);
    status_refresh(g);
    show_message(g, std::to_string(taken) + "のダメージを受けた");
}

int random_living_enemy(Game& g) {
    for (int i = 0; i < 150; ++i) {
        int k = g.random(4) + 1;
        if (g.state.slot(k).hp >= 1) return k;
    }
    return 0;
}

} // namespace verusora
