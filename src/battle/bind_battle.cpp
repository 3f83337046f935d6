#include "battle/bind_battle.h"

#include "battle/battle_end.h"
#include "battle/turns.h"
#include "world/dungeon_events.h"
#include "world/walking.h"

namespace verusora {

void bind_battle_handlers(Game& g) {
    MainForm& f = g.form;
    f.Button27.on_click = [&g] { advance_click(g); };
    f.Button16.on_click = [&g] { go_back_click(g); };
    f.sira_b.on_click = [&g] { search_click(g); };
    f.sira2_b.on_click = [&g] { look_click(g); };
    f.wana_b.on_click = [&g] { disarm_click(g); };
    f.d_wana_b.on_click = [&g] { trap_box_click(g); };

    f.w1_b.on_click = [&g] { attack_menu_click(g); };
    f.w2_b.on_click = [&g] { magic_menu_click(g); };
    f.w3_b.on_click = [&g] { special_menu_click(g); };
    f.Button50.on_click = [&g] { flee_click(g); };

    for (int t = 1; t < technique_count; ++t) {
        Control* b = technique_button(g, t);
        if (!b) continue;
        b->on_mouse_move = [&g, t] { g.state.selected_technique = static_cast<uint8_t>(t); };
        // A click comes with the pointer over the button; taking its number here also serves
        // a click that no mouse movement preceded (keyboard, scripts).
        b->on_click = [&g, t] {
            g.state.selected_technique = static_cast<uint8_t>(t);
            technique_click(g);
        };
    }
    for (int k = 1; k <= 4; ++k) {
        f.target_button(k).on_mouse_move = [&g, k] { target_mouse_move(g, k); };
        f.target_button(k).on_click = [&g, k] { target_click(g, k); };
    }
    f.Button8.on_click = [&g] { cancel_target_click(g); };
}

} // namespace verusora
