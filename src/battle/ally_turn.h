#pragma once
// The opening of the hero's turn (open_hero_turn, declared with the turn cycle): the hero's
// status, one ally's chance (a figure or the pet), the repair of HP below zero, and the command
// menu. Allies never fell an enemy: every blow leaves its target at 1 HP at least.

#include "shell/game.h"

#include <cstdint>

namespace verusora {

// Draws whether a figure or the pet acts this turn, and lets it act.
void ally_phase(Game& g);
// Figure f (1..10, item 34 + f) acts.
void figure_acts(Game& g, int f);
// The pet rises into view and acts on a random living enemy; it may tire and die.
void pet_acts(Game& g);
// What the pet's なでなで restores of HP and its 首をかしげる of MP, and what they say.
int32_t pet_care_amount(const GameState& s);

// Every present enemy left below 0 HP by an earlier effect comes back at 1.
void repair_enemy_hp(GameState& s);
// Shows battle_box with こうげき and まほう as allowed, after the hero's call to act.
void open_command_menu(Game& g, bool attack, bool magic);

} // namespace verusora
