#pragma once
// The shops, the star seller, the home and the pet panel.

#include "shell/form/control.h"

#include <array>

namespace verusora {

struct TownControls {
    Control item_box;
    Control yado_box, yado_b, Button20;
    Control dougu_box, dougu_b, dougu_bl, dougu_b2, dougu_b2l, Button31;
    Control card_box, ken_box;
    Control aiko_box;
    std::array<Control, 11> aiko_buttons; // [k] is aiko_b<k> for k = 2..10
    std::array<Control, 11> aiko_labels;  // [k] is aiko_b<k>l
    Control quiz_box, toy_box, cg_f, wat_box;
    Control star_box, s_b1, s_b1l, jau_b1, jau_b1l, s_b2, s_b2l, s_out;
    Control my_box, bokujyo_b, f_moji;
    std::array<Control, 16> home_images; // Image1..Image16
    Control toy16, toy17, toy99;
    std::array<Control, 9> paintings; // pic20..pic28
    std::array<Control, 5> memories;  // memory27..memory31
    Control p_box, p_state_l, jau_cg, BitBtn6;

    Control& aiko_bk(int k) { return aiko_buttons[k]; }
    Control& aiko_bkl(int k) { return aiko_labels[k]; }
};

struct MainForm;
void define_town_controls(MainForm& f);

} // namespace verusora
