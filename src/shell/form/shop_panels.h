#pragma once
// The card, sword, spirit, quiz and class-change shops and the star seller.

#include "shell/form/control.h"

#include <array>

namespace verusora {

struct ShopControls {
    // The card and sword counters: the picked article's name and fee, the way out. They share
    // the item panel beside them.
    Control card_box, card_l, card_l2, leave_card_shop_button;
    Control ken_box, ken_l, ken_l2, leave_sword_shop_button;
    // The spirit shop: ten spirits, each with its price label, and the way out.
    Control aiko_box;
    std::array<Control, 11> aiko_buttons; // [k] is aiko_b<k> for k = 1..10
    std::array<Control, 11> aiko_labels;  // [k] is aiko_b<k>l
    Control leave_spirit_shop_button;
    // The quiz shop: the questions, the picked one's text, the answer and its check.
    Control quiz_box, quiz_head_l, quiz_list, quiz_about, quiz_ans, answer_quiz_button,
        leave_quiz_shop_button;
    // The class change: the keeper's texts, five classes with their labels, the way out.
    Control wat_box, wat_head_l, wat_about_l, Image17, wat_fee_l;
    std::array<Control, 6> wat_buttons; // [c] is wat_b<c> for c = 1..5
    std::array<Control, 6> wat_labels;  // [c] is wat_b<c>l
    Control leave_class_shop_button;
    // The star seller: each good with its price label beside it.
    Control star_box, star_head_l;
    Control one_star_button, Button13l, star_system_button, Button9l, s_b1, s_b1l, s_b2, s_b2l;
    Control painting1_button, Button38l, painting2_button, Button36l, painting3_button, Button37l;
    Control exstra1_b, exstra1_bl, plant_water_button, Button56l, jau_b1, jau_b1l, s_out;

    Control& aiko_bk(int k) { return aiko_buttons[k]; }
    Control& aiko_bkl(int k) { return aiko_labels[k]; }
    Control& wat_bk(int c) { return wat_buttons[c]; }
    Control& wat_bkl(int c) { return wat_labels[c]; }
};

struct MainForm;
void define_shop_controls(MainForm& f);

} // namespace verusora
