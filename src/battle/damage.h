#pragma once
// The arithmetic every blow goes through. The spirit's effects: battle/spirit_effects.h.

#include "shell/game.h"

#include <string>

namespace verusora {

// Damage to the enemy in target_slot: death and combo bonus, lower bound 1, then the spirit's
// adjustment (which may leave 0 or less), hit flash, refresh, "<d>ダメージ与えた".
void damage_enemy(Game& g, int32_t amount);
// Damage to the hero: +2 per dungeon number, the spirit's adjustment, lower bound 1, hurt
// flash, refresh, "<d>のダメージを受けた". hero_hp may end at 0 or below.
void damage_hero(Game& g, int32_t amount);
// Up to 150 draws of a slot 1..4; the first with hp >= 1, or 0 when every draw missed.
int random_living_enemy(Game& g);

} // namespace verusora
