#pragma once

#include "shell/game.h"

namespace verusora {

// The program's start: the main window's creation (load, blank name and money, panels in
// place, pictures, title music), then the story window's. The main window shows at the end.
void start_up(Game& g);

} // namespace verusora
