#pragma once
// The world map, the special map page and the town's shop menu: moving between them and into
// the dungeons.

#include "shell/game.h"

namespace verusora {

void open_shop_menu(Game& g);   // shop_menu_button
void back_to_map(Game& g);      // leave_shop_menu_button and leave_spacial_button
void open_special_map(Game& g); // map_spacial
void open_star_seller(Game& g); // map0
void open_inn(Game& g);         // inn_button
void open_tool_shop(Game& g);   // tool_shop_button
void open_spirit_shop(Game& g); // aiko_b
// The ways back from the inn and the tool shop (leave_inn_button, leave_tool_shop_button), and from
// the star seller.
void leave_to_shop_menu(Game& g, Control& shop);
void leave_star_seller(Game& g); // s_out

void bind_world_handlers(Game& g);

} // namespace verusora
