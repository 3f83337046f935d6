#pragma once
// The tool shop: five consumables (at most one of each held), two changes of the spirit's
// effect, the pet's friendship and, for the hunters of クロイツ, a technique.

#include "shell/game.h"

namespace verusora {

inline constexpr int tool_count = 5;
inline constexpr int spirit_change_count = 2;

// Sells the tool of shelf row 0..4 unless it is held.
void buy_tool(Game& g, int row);
// Sets the spirit's effect of row 0..1 for its price, even when it already has it.
void change_spirit_effect(Game& g, int row);
void pet_friendship_click(Game& g); // dougu_b
void kreuz_cross_click(Game& g);    // dougu_b2

} // namespace verusora
