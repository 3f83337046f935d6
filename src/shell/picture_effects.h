#pragma once
// Picture effects shared by the subsystems.

#include "shell/game.h"

namespace verusora {

// cg closes in to black from its edges, one frame a millisecond.
void close_to_black(Game& g);

} // namespace verusora
