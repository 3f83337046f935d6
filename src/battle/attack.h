#pragma once
// The attack family: でこぴん, 剣術, 弓矢狼, 機械, けもの, スターソード, ビンタ, their evolved
// forms and the two secret techniques, run through attack_runs() (battle/technique_runs.h).

#include "shell/game.h"

namespace verusora {

// The critical-hit divisor: m - luck div 10, at least 2 (m = 10 for でこぴん, 15 for swords).
int32_t critical_divisor(int32_t m, int32_t luck);

} // namespace verusora
