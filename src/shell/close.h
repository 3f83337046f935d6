#pragma once

#include "shell/game.h"

namespace verusora {

// Closing the main window: saves the game unless the title screen or the opening shows, then
// closes it for good. A failed save keeps it open (the error box has told why): false.
bool close_window(Game& g);

} // namespace verusora
