#pragma once

#include "state/game_state.h"
#include "state/random.h"

namespace verusora {

// The hero's starting parameters: HP 60, MP 5, luck, the twelve attributes, the spare stats
// and defence 0.
void reset_parameters(GameState& s);

// Stores the new-game values. Pair 0 of the technique and class tables, hero_hp, hero_mp and
// the pet's strength, wisdom and life keep what they held.
void reset_game(GameState& s, Random& random);

} // namespace verusora
