#include "battle/bind_battle.h"

#include "battle/battle_end.h"
#include "battle/turns.h"

namespace verusora {

void bind_battle_handlers(Game& g) {
    MainForm& f = g.form;
    f.attack_menu_button.on_click = [&g] { attack_menu_click(g); };
    f.magic_menu_button.on_click = [&g] { magic_menu_click(g); };
    f.special_menu_button.on_click = [&g] { special_menu_click(g); };
    f.flee_button.on_click = [&g] { flee_click(g); };

    for (const Technique& technique : techniques()) {
        const int t = technique.id;
        Control* b = &(f.*technique.button);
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
    f.cancel_target_button.on_click = [&g] { cancel_target_click(g); };
}

} // namespace verusora
