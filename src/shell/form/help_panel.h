#pragma once
// The help panel ＡＶＯＵＴ with its texts, the text speed, the music switch, and the ranking
// information panel inside it.

#include "shell/form/control.h"

#include <array>

namespace verusora {

struct HelpControls {
    Control help_box;
    std::array<Control, 9> help_heading, help_text;
    Control sp_head_l, sp_fast_l, sp_slow_l, e_sp_l, sp_l_l;
    Control bgm_head_l, bgm_on_button, bgm_off_button, ranking_button, close_help_button;
    Control save_path_l; // where the save file is, one line at the panel's foot
    Control rank_box, rank_Cg, close_ranking_button, rank_site_e, rank_mail_e;
    std::array<Control, 5> rank_heading;
    std::array<Control, 3> rank_text;
};

struct MainForm;
void define_help_controls(MainForm& f);

} // namespace verusora
