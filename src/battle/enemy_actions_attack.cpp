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

TurnEnd enemy_attack_action(Game& g, int slot, int code) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(slot);
    if (code == 6) {
        show_message(g, "でこぴん>Lv1でこぴん\r\rミスした");
        return TurnEnd::pass;
    }
    const int64_t sv = e.spirit_value, lv = e.level, hero_hp = s.hero_hp;
    int64_t d = g.random(2);
    std::string announcement;
    switch (code) {
    case 1:
        announcement = "でこぴん>でこぴんｸﾘﾃｨｶﾙ";
        d += sv / 14 + lv + 6 + hero_hp / 8;
        break;
    case 23:
        announcement = "でこぴん>Lv2でこぴん";
        d += (sv / 15 + lv) / 2 + 1;
        break;
    case 31:
        announcement = "でこぴん>\r奥義ソルディンでこぴん";
        d += sv / 3 + lv + hero_hp / 4 + 1;
        break;
    default:
        announcement = "でこぴん>Lv1でこぴん";
        d += (sv / 15 + lv) / 4 + 1;
        break;
    }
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

} // namespace verusora
