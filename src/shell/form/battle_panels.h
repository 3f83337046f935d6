#pragma once
// The dungeon panel, the battle panel and the command column's technique menus and target
// choice.

#include "shell/form/control.h"

namespace verusora {

struct BattleControls {
    Control danjyon_box;
    Control battle_box, w_box, m_box, t_box, e_who_box;
};

struct MainForm;
void define_battle_controls(MainForm& f);

} // namespace verusora
