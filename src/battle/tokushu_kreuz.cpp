// クロイツクロス: the class-7 cross, whose effect turns on the target's attribute, and whose
// grudge sometimes falls back on the hero.

#include "battle/tokushu.h"

#include "battle/affinity.h"
#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/technique_table.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <string>

namespace verusora {

void kreuz_cross(Game& g) {
    GameState& s = g.state;
    EnemySlot& t = s.slot(s.target_slot);
    const int64_t D = s.death_count;
    // The sum is formed in 64 bits and narrowed by sat32 only when the blow is dealt, after the
    // affinity has changed it.
    int64_t d = int64_t{power_factor(g, technique::kreuz_cross)} *
                    s.technique_level(technique::kreuz_cross) +
                s.attr_hate + s.attr_curse + 1;
    switch (technique_affinity(technique::kreuz_cross, t.attribute)) {
    case Affinity::very_weak: {
        announce_affinity(g, Affinity::very_weak);
        // Deaths are subtracted after the division: with d = 1000 and 30 deaths this leaves 70,
        // and the weak case below leaves 303.
        d = d / 10 - D;
        int32_t down = s.spirit_value / 5;
        show_message(g, "特殊効果\r↓\r↓\r↓精霊値が" + std::to_string(down) + "down！");
        s.spirit_value -= down;
        break;
    }
    case Affinity::weak:
        announce_affinity(g, Affinity::weak);
        d = d / 3 - D;
        break;
    case Affinity::strong:
        rising_band(g);
        // One of three equally likely extras. Only the first changes the blow; the others strike
        // with d as it is and add stone or a tenth more spirit value.
        switch (g.random(3)) {
        case 0:
            show_message(g, "効果増大");
            d *= 2;
            break;
        case 1:
            show_message(g, "特殊効果\r↓\r↓\r↓石化させた");
            t.status = status_stone;
            break;
        default: {
            int32_t up = s.spirit_value / 10;
            show_message(g, "特殊効果\r↓\r↓\r↓精霊値が" + std::to_string(up) + "ｕｐ！");
            add(s.spirit_value, up);
            break;
        }
        }
        break;
    default:
        break;
    }
    damage_enemy(g, sat32(d));
    // The grudge follows one use in ten, whatever the affinity was.
    if (g.random(10) != 0) return;
    show_message(g, "「クロイツの恨み」\r↓\r↓\r↓\r↓");
    show_message(g, "↓\r↓\rHpが減少！");
    damage_hero(g, s.hero_hp / 3 - 1);
    // Whatever damage_hero makes of the blow, the hero comes out of the grudge with at least 1 HP.
    if (s.hero_hp <= 0) s.hero_hp = 1;
}

} // namespace verusora
