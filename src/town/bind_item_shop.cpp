#include "town/bind_item_shop.h"

#include "town/inn.h"
#include "town/items.h"
#include "town/tool_shop.h"

namespace verusora {
namespace {

void bind_item_panel(Game& g) {
    MainForm& f = g.form;
    f.BitBtn1.on_click = [&g] { open_item_panel(g); };
    f.Button11.on_click = [&g] { open_cards_swords(g); };
    f.Button12.on_click = [&g] { open_rare_items(g); };
    f.Button17.on_click = [&g] { close_item_panel(g); };
    f.item_use.on_click = [&g] { item_use_click(g); };
    // Picking a row by mouse or by key shows it; showing it again changes nothing.
    f.item_list.on_click = [&g] { show_picked_item(g); };
    f.item_list.on_mouse_down = [&g] { show_picked_item(g); };
    f.item_list.on_mouse_up = [&g] { show_picked_item(g); };
}

void bind_inn(Game& g) {
    MainForm& f = g.form;
    f.Button26.on_click = [&g] { small_room_click(g); };
    f.Button29.on_click = [&g] { healing_room_click(g); };
    f.Button28.on_click = [&g] { suite_click(g); };
    f.Button22.on_click = [&g] { star_room_click(g); };
    f.yado_b.on_click = [&g] { moon_room_click(g); };
}

void bind_tool_shop(Game& g) {
    MainForm& f = g.form;
    f.Button32.on_click = [&g] { buy_tool(g, 0, 10, "【ｽﾃｨｯｸﾊﾟﾝ】を購入した"); };
    f.Button35.on_click = [&g] { buy_tool(g, 1, 30, "【ﾛﾝｸﾞ･ｽﾃｨｯｸﾊﾟﾝ】を購入した"); };
    f.Button33.on_click = [&g] { buy_tool(g, 14, 20, "【スミレ草】を購入した"); };
    f.Button34.on_click = [&g] { buy_tool(g, 3, 300, "【バタースティックパン】を購入した"); };
    f.Button42.on_click = [&g] { buy_tool(g, 47, 200, "【エリスの石のかけら】を購入した"); };
    f.dougu_b4.on_click = [&g] {
        change_spirit_effect(g, 21, 9000, "精霊の効果を「逃亡不可」にした");
    };
    f.dougu_b3.on_click = [&g] { change_spirit_effect(g, 0, 50000, "精霊の効果を「なし」にした"); };
    f.dougu_b.on_click = [&g] { pet_friendship_click(g); };
    f.dougu_b2.on_click = [&g] { kreuz_cross_click(g); };
}

} // namespace

void bind_item_shop_handlers(Game& g) {
    bind_item_panel(g);
    bind_inn(g);
    bind_tool_shop(g);
}

} // namespace verusora
