#pragma once
// The dungeon panel, the battle panel and the command column's technique menus and target
// choice.

#include "shell/form/control.h"

namespace verusora {

struct BattleControls {
    Control danjyon_box, Button27, Button16, sira_b, sira2_b, wana_b, d_wana_b, moji_l2;
    Control battle_box, w1_b, w2_b, w3_b, Button50;
    Control w_box, w1, w2, w3, w4, w5, w6, w7, w30, w31, w32, w34, w35;
    Control m_box, w8, w9, w10, w11, w12, w13, w14, w33;
    Control t_box, w20, w21, w22, w23, w24, w25;
    Control e_who_box, e1, e2, e3, e4, Button8;

    Control& target_button(int slot) { // slots 1..4
        Control* buttons[] = {&e1, &e2, &e3, &e4};
        return *buttons[slot - 1];
    }
};

struct MainForm;
void define_battle_controls(MainForm& f);

} // namespace verusora
