/*
 * Connects the buttons of the item panel, the inn and the tool shop to the functions that carry
 * out their clicks. bind_item_shop_handlers runs three helpers, and each one stores a lambda in
 * the event slots of its controls. The lambdas hold g by reference, so the Game must outlive the
 * form's use of them. Binding only stores the handlers; no game value changes until a control
 * fires.
 */
#include "town/bind_item_shop.h"

#include "town/inn.h"
#include "town/items.h"
#include "town/tool_shop.h"

namespace verusora {
namespace {

void bind_item_panel(Game& g) {
    MainForm& f = g.form;
    f.items_button.on_click = [&g] { open_item_panel(g); };
    f.cards_swords_button.on_click = [&g] { open_cards_swords(g); };
    f.rare_items_button.on_click = [&g] { open_rare_items(g); };
    f.close_items_button.on_click = [&g] { close_item_panel(g); };
    f.item_use.on_click = [&g] { item_use_click(g); };
    // Picking a row by mouse or by key shows it; showing it again changes nothing.
    f.item_list.on_click = [&g] { show_picked_item(g); };
    f.item_list.on_mouse_down = [&g] { show_picked_item(g); };
    f.item_list.on_mouse_up = [&g] { show_picked_item(g); };
}

void bind_inn(Game& g) {
    MainForm& f = g.form;
    f.small_room_button.on_click = [&g] { small_room_click(g); };
    f.healing_room_button.on_click = [&g] { healing_room_click(g); };
    f.suite_button.on_click = [&g] { suite_click(g); };
    f.star_room_button.on_click = [&g] { star_room_click(g); };
    f.yado_b.on_click = [&g] { moon_room_click(g); };
}

void bind_tool_shop(Game& g) {
    MainForm& f = g.form;
    // The position in this array is the tool number buy_tool gets, so the violet button buys tool
    // 2.
    Control* const shelf[tool_count] = {&f.stick_bread_button, &f.large_stick_bread_button,
                                        &f.violet_button, &f.butter_stick_button,
                                        &f.eris_stone_button};
    for (int i = 0; i < tool_count; ++i) shelf[i]->on_click = [&g, i] { buy_tool(g, i); };
    // The order here is the effect number: dougu_b4 stands for 0 and dougu_b3 for 1.
    Control* const changes[spirit_change_count] = {&f.dougu_b4, &f.dougu_b3};
    for (int i = 0; i < spirit_change_count; ++i)
        changes[i]->on_click = [&g, i] { change_spirit_effect(g, i); };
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
