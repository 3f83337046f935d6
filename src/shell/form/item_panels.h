#pragma once
// The item list and the inn and tool shop.

#include "shell/form/control.h"

namespace verusora {

struct ItemShopControls {
    // The item panel: the list of owned items, the picked one's description, use and cancel.
    Control item_box, item_list, item_about, item_use, close_items_button, item_mark;
    // The inn: four rooms with their price labels, the moon room and the way out.
    Control yado_box, yado_l;
    Control small_room_button, Button26l, healing_room_button, Button29l, suite_button, Button28l,
        star_room_button, Button22l;
    Control yado_b, leave_inn_button;
    // The tool shop: five goods, two spirit changes, the pet service, the technique, the way out.
    Control dougu_box, dougu_l;
    Control stick_bread_button, Button32l, large_stick_bread_button, Button35l, violet_button,
        Button33l, butter_stick_button, Button34l;
    Control eris_stone_button, Button42l;
    Control dougu_b4, dougu_b4l, dougu_b3, dougu_b3l;
    Control dougu_b, dougu_bl, dougu_b2, dougu_b2l, leave_tool_shop_button;
};

struct MainForm;
void define_item_shop_controls(MainForm& f);

} // namespace verusora
