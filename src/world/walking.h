#pragma once
// Walking a dungeon one kilometre at a time: each step costs lifespan and may meet enemies,
// flash an event or, at the dungeon's end, meet the boss.

#include "shell/game.h"

#include <cstdint>

namespace verusora {

void advance_click(Game& g); // advance_button すすむ
void go_back_click(Game& g); // go_back_button さがる
// The event flash on cg in the colour (0xRRGGBB).
void flash(Game& g, uint32_t colour);

} // namespace verusora
