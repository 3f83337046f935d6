#pragma once
// The card, sword, spirit, quiz and class-change shops and the star seller.

#include "shell/form/control.h"

#include <array>

namespace verusora {

struct ShopControls {
    Control card_box, ken_box;
    Control aiko_box;
    std::array<Control, 11> aiko_buttons; // [k] is aiko_b<k> for k = 2..10
    std::array<Control, 11> aiko_labels;  // [k] is aiko_b<k>l
    Control quiz_box, wat_box;
    Control star_box, s_b1, s_b1l, jau_b1, jau_b1l, s_b2, s_b2l, s_out;

    Control& aiko_bk(int k) { return aiko_buttons[k]; }
    Control& aiko_bkl(int k) { return aiko_labels[k]; }
};

struct MainForm;
void define_shop_controls(MainForm& f);

} // namespace verusora
