#pragma once
// Filling the four enemy slots when a step meets enemies, and handing the first turn cycle on:
// one time in ten the enemies strike first.

#include "shell/game.h"

namespace verusora {

void start_normal_encounter(Game& g);
void start_boss_encounter(Game& g);  // dungeon_boss in slot 1
void start_extra_encounter(Game& g); // dungeon_extra in slot 1

// Every slot empty: hp 0, no name, status 9; the rest keeps its old values.
void clear_enemy_slots(GameState& s);
// A slot takes part in the battle while it has a name and hp >= 1.
bool slot_alive(const EnemySlot& e);

} // namespace verusora
