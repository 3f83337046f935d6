#pragma once
// The displays that stay on the main window whatever panel shows, and the hidden pictures that
// serve as sources for drawing.

#include "shell/form/control.h"

namespace verusora {

struct PermanentControls {
    Control cg, d_state, moji_l, combo_l, point_add_l;
    Control state_l, hp_l, mp_l, star_l, state_state;
    Control effect_caption_l, aiko_flug_l, z_l, job_n_l, job_l;
    Control money_caption_l, state_l2, score_caption_l, point_l;
    Control e_state, e_state2, e_state3, e_state4, mark, mark2;
    Control pet_b, help_button, cards_swords_button, rare_items_button, items_button;
    Control about_box, w_lv, w_exp2, w_exp, w_name, w_aboutl, w_about, w_about3, w_about2;
    Control die_l;
    // Hidden picture holders.
    Control bak, bak2, bak3, bak4, bak5, bakmap, cg_bak, f_bak;

    Control& enemy_panel(int slot) { // slots 1..4
        Control* panels[] = {&e_state, &e_state2, &e_state3, &e_state4};
        return *panels[slot - 1];
    }
    Control& slot_picture(int slot) {
        Control* pictures[] = {&bak, &bak2, &bak3, &bak4};
        return *pictures[slot - 1];
    }
};

struct MainForm;
void define_permanent_controls(MainForm& f);

} // namespace verusora
