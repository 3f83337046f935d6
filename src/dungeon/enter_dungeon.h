#pragma once

#include "shell/game.h"

namespace verusora {

// Enters dungeon or special battle n (2..22): saves first, then the entry effect, the row's
// fields, the entry message (with no pause after it) and the walking panel.
void enter_dungeon(Game& g, int n);

} // namespace verusora
