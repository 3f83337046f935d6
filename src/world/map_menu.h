#pragma once
// The world map, the special map page and the town's shop menu: moving between them and into
// the dungeons.

#include "shell/game.h"

namespace verusora {

void open_shop_menu(Game& g);   // Button14
void back_to_map(Game& g);      // Button15 and Button62
void open_special_map(Game& g); // map_spacial
void open_star_seller(Game& g); // map0
void open_inn(Game& g);         // Button19
void open_tool_shop(Game& g);   // Button21
void open_spirit_shop(Game& g); // aiko_b
// The ways back from the inn and the tool shop (Button20, Button31), and from the star seller.
void leave_to_shop_menu(Game& g, Control& shop);
void leave_star_seller(Game& g); // s_out

void bind_world_handlers(Game& g);

} // namespace verusora
