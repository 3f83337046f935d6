#pragma once
// The toy shop, the hero's home and the pet panel.

#include "shell/form/control.h"

#include <array>

namespace verusora {

struct HomeControls {
    // The toy shop: the list of articles, the three framed boxes of the one picked and its
    // preview.
    Control toy_box, toy_head_l, toy_list, toy_frame1, toy_frame2, toy_frame3, toy_about2,
        toy_about, toy_about3, cg_f, buy_toy_button, leave_toy_shop_button;
    // The home.
    Control my_box, my_head_l, bokujyo_b, leave_home_button, f_moji;
    std::array<Control, 16> home_images; // Image1..Image16
    Control toy16, toy17, toy99;
    std::array<Control, 9> paintings; // pic20..pic28
    std::array<Control, 5> memories;  // memory27..memory31
    Control pic_box, hana, state_my2a, state_my2, state_my;
    // The pet.
    Control p_box, p_state_l, jau_cg, close_pet_button;
};

struct MainForm;
void define_home_controls(MainForm& f);

} // namespace verusora
