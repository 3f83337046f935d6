/*
 * Holds the title controls by value for MainForm, and define_title_controls sets them up. Child
 * controls point to their panel in this struct, so it must stay at one address once they are
 * defined.
 */
#pragma once
// The title screen, the name panel, the opening scroll and the ending panel.

#include "shell/form/control.h"

#include <array>

namespace verusora {

struct TitleControls {
    Control start_box, edition_l, title_shadow_l, title_l, release_shadow_l, release_l;
    Control subtitle_shadow_l, subtitle_l, title_star, continue_hint_l, new_game_hint_l;
    Control screen_note_l, continue_button, new_game_button, opening_button;

    Control name_box, name_heading_l, name_caption_l, name_e, name_note_l, state_up;
    Control default_name_button, random_name_button, undo_allocation_button, confirm_name_button,
        abort_new_game_button;
    // The ten allocation buttons.
    Control raise_max_hp_button, raise_max_mp_button, raise_money_button, raise_score_button,
        raise_defence_button, raise_luck_button, raise_sun_button, raise_water_button,
        raise_demon_button, raise_angel_button;

    Control open_box, open_cg;
    Control end_box, end_cg, star_cl, end_cg2, end_l, ending_button, quit_button;
};

// A declaration is enough for the reference parameter; title_panels.cpp includes main_form.h for
// the full type.
struct MainForm;
void define_title_controls(MainForm& f);

} // namespace verusora
