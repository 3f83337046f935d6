#pragma once
// One enemy's turn: its own status condition, then the announced action drawn from its job's
// row, then the turn handed on (next_turn) or, when the hero's HP is gone, the hero's death.
// enemy_turn itself is declared with the turn cycle (battle/turns.h).

#include "battle/enemy_actions.h"
#include "shell/game.h"

namespace verusora {

// The status phase of the enemy in `slot`: pass when the condition costs it the turn.
TurnEnd enemy_status_phase(Game& g, int slot);
// The end of a turn that finished: next_turn while the hero has HP, else the death.
void finish_enemy_turn(Game& g);
// The hero's death: score, combo, death count and the 死神 title, the spirit and half the
// money taken (not from a フェニックス), full HP and MP, the battle and the dungeon left.
void hero_death(Game& g);

} // namespace verusora
