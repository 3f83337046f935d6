#pragma once
// The world map, the special map page and the town's shop menu.

#include "shell/form/control.h"

namespace verusora {

struct WorldControls {
    Control map_box, map2, map3, map4, map5, map6, map7, map0, map_spacial, shop_menu_button,
        home_button;
    Control spacial_box, map8, map21, map9, map10, map11, map12, map19, map20, map22,
        leave_spacial_button;
    Control shop_box, inn_button, tool_shop_button, card_b, ken_b, toy_b, aiko_b, wat_b,
        leave_shop_menu_button;
};

struct MainForm;
void define_world_controls(MainForm& f);

} // namespace verusora
