#pragma once
// The item list and the inn and tool shop.

#include "shell/form/control.h"

namespace verusora {

struct ItemShopControls {
    Control item_box;
    Control yado_box, yado_b, Button20;
    Control dougu_box, dougu_b, dougu_bl, dougu_b2, dougu_b2l, Button31;
};

struct MainForm;
void define_item_shop_controls(MainForm& f);

} // namespace verusora
