#pragma once

#include "shell/game.h"

#include <string>

namespace verusora {

// Closing the main window: saves the game unless the title screen or the opening shows, then
// closes it for good. A failed save shows its error box and then asks whether to quit without
// saving: No keeps the window open (false).
bool close_window(Game& g);

// Closing for a quit signal from the system: the same save, but no goodbye box and no
// question; the window closes whatever happens. Returns the failed save's error, else empty.
std::string close_window_for_signal(Game& g);

} // namespace verusora
