#pragma once
// The item list and the inn and tool shop.

#include "shell/form/control.h"

namespace verusora {

struct ItemShopControls {
    // The item panel: the list of owned items, the picked one's description, use and cancel.
    Control item_box, item_list, item_about, item_use, Button17, item_mark;
    // The inn: four rooms with their price labels, the moon room and the way out.
    Control yado_box, yado_l;
    Control Button26, Button26l, Button29, Button29l, Button28, Button28l, Button22, Button22l;
    Control yado_b, Button20;
    // The tool shop: five goods, two spirit changes, the pet service, the technique, the way out.
    Control dougu_box, dougu_l;
    Control Button32, Button32l, Button35, Button35l, Button33, Button33l, Button34, Button34l;
    Control Button42, Button42l;
    Control dougu_b4, dougu_b4l, dougu_b3, dougu_b3l;
    Control dougu_b, dougu_bl, dougu_b2, dougu_b2l, Button31;
};

struct MainForm;
void define_item_shop_controls(MainForm& f);

} // namespace verusora
