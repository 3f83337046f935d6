#pragma once
// The title screen, the name panel, the opening scroll and the ending panel.

#include "shell/form/control.h"

#include <array>

namespace verusora {

struct TitleControls {
    Control start_box, edition_l, title_shadow_l, title_l, release_shadow_l, release_l;
    Control subtitle_shadow_l, subtitle_l, title_star, continue_hint_l, new_game_hint_l;
    Control screen_note_l, Button39, Button1, BitBtn7;

    Control name_box, name_heading_l, name_caption_l, name_e, name_note_l, state_up;
    Control Button65, Button64, Button79, Button63, Button82;
    // The ten allocation buttons.
    Control Button80, Button81, Button71, Button72, Button73, Button74, Button75, Button76,
        Button77, Button78;

    Control open_box, open_cg;
    Control end_box, end_cg, star_cl, end_cg2, end_l, Button44, Button49;
};

struct MainForm;
void define_title_controls(MainForm& f);

} // namespace verusora
