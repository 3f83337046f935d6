// Minimal turns until the enemy and ally turns land: weak, so their definitions take over.
#include "battle/turns.h"

#include "shell/message.h"

namespace verusora {

__attribute__((weak)) void enemy_turn(Game& g, int) {
    next_turn(g);
}

__attribute__((weak)) void open_hero_turn(Game& g) {
    MainForm& f = g.form;
    f.mark.move_to(-100, -100);
    f.mark2.move_to(-100, -100);
    int delay = g.state.message_delay_ms;
    g.state.message_delay_ms = 0;
    show_message(g, g.state.hero_name + "の攻撃");
    g.state.message_delay_ms = delay;
    f.w1_b.show();
    f.w2_b.show();
    f.battle_box.show();
}

__attribute__((weak)) bool magic_technique(Game&, int) {
    return true;
}
__attribute__((weak)) bool special_technique(Game&, int) {
    return true;
}

} // namespace verusora
