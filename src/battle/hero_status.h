#pragma once
// The hero's own status condition at the opening of each of its turns.

#include "shell/game.h"

namespace verusora {

enum class HeroPhase {
    act,           // the turn goes on: an ally's chance, then the full command menu
    lost,          // asleep, stone or confused: the enemies act again (next_turn was called)
    attack_sealed, // the menu opens without こうげき; no ally acts
    magic_sealed,  // the menu opens without まほう; no ally acts
};

// Applies hero_status; calls next_turn itself when the hero loses the turn.
HeroPhase hero_status_phase(Game& g);

} // namespace verusora
