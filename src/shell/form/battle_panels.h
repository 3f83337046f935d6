/*
 * Holds the controls by value, so their addresses, used as parents and in lookups, stay good only
 * while the struct stays where it is. define_battle_controls must fill them in before use.
 */
#pragma once
// The dungeon panel, the battle panel and the command column's technique menus and target
// choice.

#include "shell/form/control.h"

namespace verusora {

struct BattleControls {
    Control danjyon_box, advance_button, go_back_button, sira_b, sira2_b, wana_b, d_wana_b, moji_l2;
    Control battle_box, attack_menu_button, magic_menu_button, special_menu_button, flee_button;
    Control w_box, dekopin_button, kenjutsu_button, yumiya_button, kikai_button, kemono_button,
        star_sword_button, binta_button, onion_sword_button, dark_yumiya_button,
        sylvia_sword_button, binta_kingdom_button, soldin_dekopin_button;
    Control m_box, majutsu_button, astrology_button, dragon_words_button, cat_summon_button,
        m_method_button, fairy_art_button, dance_button, vampire_bloody_button;
    Control t_box, steal_button, cry_button, card_button, eat_button, stargazing_button,
        kreuz_cross_button;
    Control e_who_box, e1, e2, e3, e4, cancel_target_button;

    // Slots count from 1: slot 1 gives e1 and slot 4 gives e4. There is no range check, so 0 or 5
    // would read outside the array.
    Control& target_button(int slot) { // slots 1..4
        Control* buttons[] = {&e1, &e2, &e3, &e4};
        return *buttons[slot - 1];
    }
};

struct MainForm;
void define_battle_controls(MainForm& f);

} // namespace verusora
