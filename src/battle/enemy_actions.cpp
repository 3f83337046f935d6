// The action codes found in their families' rows, and what the families share.

#include "battle/enemy_actions.h"

#include "battle/battle_effects.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/numbers.h"

#include <stdexcept>
#include <string>

namespace verusora {
// Searches the families in turn, so the first row with the code wins. The pointer leads into the
// family's own table and is not a copy.
const EnemyAction* find_enemy_action(int code) {
    for (auto family : {attack_actions(), healing_actions(), status_actions(), damage_actions(),
                        drain_actions(), set_piece_actions(), friend_actions()})
        for (const EnemyAction& a : family)
            if (a.code == code) return &a;
    return nullptr;
}

TurnEnd run_enemy_action(Game& g, int slot, int code) {
    const EnemyAction* a = find_enemy_action(code);
    if (!a) throw std::out_of_range("no enemy action has the code " + std::to_string(code));
    return a->run(g, slot);
}

// The flash comes before the check, so a caster short of MP still flashes but pays nothing. A cost
// equal to its MP passes: 5 of 5 leaves 0.
bool pay_enemy_mp(Game& g, int slot, int32_t cost) {
    casting_flash(g);
    EnemySlot& e = g.state.slot(slot);
    if (e.mp < cost) {
        show_message(g, "Mpが足らなかった");
        return false;
    }
    e.mp -= cost;
    return true;
}

// The announcement appears even when the MP then proves too low.
bool cast(Game& g, int slot, const char* announcement, int32_t cost) {
    show_message(g, announcement);
    return pay_enemy_mp(g, slot, cost);
}

// Unlike damage_hero it prints no amount, so a caller that wants one shown must do it.
void hurt_hero(Game& g, int32_t d) {
    sub(g.state.hero_hp, d);
    hurt_flash(g);
    status_refresh(g);
}

void rise_animation(Game& g, int slot) {
    const Picture& src = g.form.slot_picture(slot).picture;
    Rect q = slot_quarter(slot);
    // At i = 0 the picture is 50 wide and 25 high; at i = 25 it is 100 by 100 from the quarter's
    // top left corner.
    for (int i = 0; i <= 25; ++i) {
        stretch_copy(src, {0, 0, src.width, src.height}, *g.form.cg.edit_picture(),
                     {q.left + 25 - i, q.top + 50 - 2 * i, q.left + 75 + i, q.top + 75 + i});
        g.platform.repaint();
        g.platform.sleep(2);
    }
}

void summon_into(Game& g, int slot, const Summoned& being) {
    EnemySlot& t = g.state.slot(slot);
    t.name = being.name;
    t.spirit_name = being.spirit_name;
    t.level = being.level;
    t.spirit_value = being.spirit_value;
    t.job = being.job;
    t.max_mp = being.max_mp;
    t.max_hp = being.max_hp;
    t.mp = t.max_mp;
    t.hp = t.max_hp;
    t.status = status_none;
    // Must precede rise_animation, which draws from the slot's own image.
    load_picture(g, g.form.slot_picture(slot), being.picture);
    rise_animation(g, slot);
}

} // namespace verusora
