#pragma once
// The toy shop, the hero's home and the pet panel.

#include "shell/form/control.h"

#include <array>

namespace verusora {

struct HomeControls {
    Control toy_box, cg_f;
    Control my_box, bokujyo_b, f_moji;
    std::array<Control, 16> home_images; // Image1..Image16
    Control toy16, toy17, toy99;
    std::array<Control, 9> paintings; // pic20..pic28
    std::array<Control, 5> memories;  // memory27..memory31
    Control p_box, p_state_l, jau_cg, BitBtn6;
};

struct MainForm;
void define_home_controls(MainForm& f);

} // namespace verusora
