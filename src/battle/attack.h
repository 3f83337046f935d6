#pragma once
// The attack family: でこぴん, 剣術, 弓矢狼, 機械, けもの, スターソード, ビンタ, their evolved
// forms and the two secret techniques. Step 8 of hero_action for these techniques.

#include "shell/game.h"

namespace verusora {

// True for the techniques of the attack menu (1..7, 30, 31, 32, 34, 35).
bool is_attack_technique(int technique);
// Carries out attack technique t at its current level against target_slot (or every enemy).
void attack_technique(Game& g, int technique);

// The critical-hit divisor: m - luck div 10, at least 2 (m = 10 for でこぴん, 15 for swords).
int32_t critical_divisor(int32_t m, int32_t luck);

} // namespace verusora
