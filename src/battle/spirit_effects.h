#pragma once
// The effects a spirit can carry, one row per code 0..68: what it does at every technique use,
// and how it changes the blows the hero deals and takes.

#include "shell/game.h"
#include "state/spirit_code.h"

#include <cstdint>
#include <span>

namespace verusora {

struct SpiritEffect {
    int32_t code;
    const char* name;
    // What happens at every technique use; null: nothing.
    void (*at_use)(Game& g, int32_t code) = nullptr;
    // damage_enemy: the blow moves by strike x hero_level.
    int32_t strike = 0;
    // damage_hero: the blow moves by guard_sign x (blow div guard_divisor).
    int32_t guard_divisor = 0;
    int guard_sign = 0;
};

std::span<const SpiritEffect> spirit_effects();
// The row of `code`, or null when no effect has that code (a save may hold 69..99: those
// spirits do nothing).
const SpiritEffect* find_spirit_effect(int32_t code);

// The effect of spirit_effect fired once at every technique use (after the spirit's decay).
void spirit_use_effect(Game& g);

} // namespace verusora
