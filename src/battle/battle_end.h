#pragma once
// How a battle ends: the victory step after each hero action, flight, and end_battle, which
// every way out of a battle goes through (boss and Extra rewards, the clear of the game).

#include "shell/game.h"

namespace verusora {

// Settles every enemy that has just fallen (experience, money, level-up, class, paintings, the
// spirit offer), then next_turn while any enemy stands, else the found items and end_battle.
void victory_step(Game& g);
// Closes the battle panels, empties the slots, gives some HP and MP back, pays the boss or
// Extra reward, and returns to walking or to the map (or shows the ending after dungeon 7).
void end_battle(Game& g);
// flee_button 逃亡.
void flee_click(Game& g);

// Experience for felling an enemy of `enemy_level` (before the class bonus).
int32_t experience_for(Game& g, int32_t enemy_level);

} // namespace verusora
