#pragma once

#include "shell/game.h"

namespace verusora {

// The dungeon panel: the two walking buttons and the four event buttons.
void bind_dungeon_handlers(Game& g);

} // namespace verusora
