#pragma once
// The main window Form1: every named control, grouped by the area of the game that owns it,
// and its timers. Adding a panel's controls: declare them in its group and define them at
// their design places in the group's define function.

#include "shell/form/battle_panels.h"
#include "shell/form/control.h"
#include "shell/form/help_panel.h"
#include "shell/form/home_panels.h"
#include "shell/form/item_panels.h"
#include "shell/form/permanent.h"
#include "shell/form/shop_panels.h"
#include "shell/form/title_panels.h"
#include "shell/form/world_panels.h"

namespace verusora {

struct MainForm : Window,
                  PermanentControls,
                  HelpControls,
                  TitleControls,
                  WorldControls,
                  BattleControls,
                  ItemShopControls,
                  ShopControls,
                  HomeControls {
    MainForm();
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    Timer mark_blink_timer, refresh_timer, idle_timer, readout_timer, play_time_timer,
        opening_timer, score_flash_timer, ending_timer;
};

} // namespace verusora
