/*
 * Moves the player between the map, the special map page, the shop menu and the shops by hiding
 * one panel and showing the next, with a click sound each time. The inn, the tool shop and the
 * spirit shop open from the shop menu, while the star seller opens from the map and returns there.
 * bind_world_handlers ties these moves, and the dungeon entrances, to the buttons; until it has
 * run, its buttons don't lead here.
 */
#include "world/map_menu.h"

#include "dungeon/enter_dungeon.h"
#include "shell/sound.h"

namespace verusora {

void open_shop_menu(Game& g) {
    play_sound(g, sound::click);
    g.form.map_box.hide();
    g.form.shop_box.show();
}

// Serves the way back from two panels and isn't told which one is open, so it hides both.
void back_to_map(Game& g) {
    play_sound(g, sound::click);
    g.form.shop_box.hide();
    g.form.spacial_box.hide();
    g.form.map_box.show();
}

void open_special_map(Game& g) {
    play_sound(g, sound::click);
    g.form.map_box.hide();
    g.form.spacial_box.show();
}

void open_star_seller(Game& g) {
    MainForm& f = g.form;
    int32_t stars = g.state.stars;
    play_sound(g, sound::click);
    // Width and left edge are set on each opening; height and top keep what the form gave them.
    f.star_box.set_size(549, f.star_box.height);
    f.star_box.move_to(0, f.star_box.top);
    f.star_box.show();
    f.map_box.hide();
    // Both limits are strict: 200 stars show no extra goods, 201 the first ones, and 2091 the
    // second ones as well.
    if (stars > 200) f.s_b1.show(), f.s_b1l.show(), f.jau_b1.show(), f.jau_b1l.show();
    if (stars > 2090) f.s_b2.show(), f.s_b2l.show();
}

void open_inn(Game& g) {
    play_sound(g, sound::click);
    g.form.shop_box.hide();
    g.form.yado_box.show();
}

void open_tool_shop(Game& g) {
    MainForm& f = g.form;
    play_sound(g, sound::click);
    f.shop_box.hide();
    f.dougu_box.show();
    if (g.state.stars > 3000) f.dougu_b2.show(), f.dougu_b2l.show();
}

void open_spirit_shop(Game& g) {
    play_sound(g, sound::click);
    g.form.shop_box.hide();
    g.form.aiko_box.show();
}

// The caller passes the panel to close, which lets the inn and the tool shop share one way back.
void leave_to_shop_menu(Game& g, Control& shop) {
    play_sound(g, sound::click);
    shop.hide();
    g.form.shop_box.show();
}

void leave_star_seller(Game& g) {
    play_sound(g, sound::click);
    g.form.star_box.hide();
    g.form.map_box.show();
}

// The handlers keep a reference to g, so the Game has to outlive them.
void bind_world_handlers(Game& g) {
    MainForm& f = g.form;
    f.shop_menu_button.on_click = [&g] { open_shop_menu(g); };
    f.leave_shop_menu_button.on_click = [&g] { back_to_map(g); };
    f.leave_spacial_button.on_click = [&g] { back_to_map(g); };
    f.map_spacial.on_click = [&g] { open_special_map(g); };
    f.map0.on_click = [&g] { open_star_seller(g); };
    f.inn_button.on_click = [&g] { open_inn(g); };
    f.tool_shop_button.on_click = [&g] { open_tool_shop(g); };
    f.aiko_b.on_click = [&g] { open_spirit_shop(g); };
    // The ways back from the inn, the tool shop and the star seller.
    f.leave_inn_button.on_click = [&g] { leave_to_shop_menu(g, g.form.yado_box); };
    f.leave_tool_shop_button.on_click = [&g] { leave_to_shop_menu(g, g.form.dougu_box); };
    f.s_out.on_click = [&g] { leave_star_seller(g); };
    struct MapButton {
        Control* c;
        int n;
    };
    // The first entry spells out MapButton because the element type is deduced from it; the bare
    // braces after it rely on that. The number is copied into each handler, since m is gone after
    // its turn of the loop.
    for (MapButton m : {MapButton{&f.map2, 2},
                        {&f.map3, 3},
                        {&f.map4, 4},
                        {&f.map5, 5},
                        {&f.map6, 6},
                        {&f.map7, 7},
                        {&f.map8, 8},
                        {&f.map9, 9},
                        {&f.map10, 10},
                        {&f.map11, 11},
                        {&f.map12, 12},
                        {&f.map19, 19},
                        {&f.map20, 20},
                        {&f.map22, 22}})
        m.c->on_click = [&g, n = m.n] { enter_dungeon(g, n); };
}

} // namespace verusora
