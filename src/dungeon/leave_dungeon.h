#pragma once

#include "shell/game.h"

namespace verusora {

// Back to the map: the map picture grows out of the centre, the game is saved.
void leave_dungeon(Game& g);

} // namespace verusora
