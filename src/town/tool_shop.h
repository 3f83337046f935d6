#pragma once
// The tool shop: five consumables (at most one of each held), two changes of the spirit's
// effect, the pet's friendship and, for the hunters of クロイツ, a technique.

#include "shell/game.h"

namespace verusora {

// Sells item `item` for `price` unless it is held; `text` is the purchase message.
void buy_tool(Game& g, int item, int32_t price, const char* text);
// Sets the spirit's effect to `effect` for `price`, even when it already has it.
void change_spirit_effect(Game& g, int32_t effect, int32_t price, const char* text);
void pet_friendship_click(Game& g); // dougu_b
void kreuz_cross_click(Game& g);    // dougu_b2

} // namespace verusora
