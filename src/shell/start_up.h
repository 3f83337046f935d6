#pragma once

#include "shell/game.h"

#include <string>

namespace verusora {

// The program's start: the main window's creation (load, blank name and money, panels in
// place, pictures, title music), then the story window's. The main window shows at the end.
void start_up(Game& g);
// The ranking panel's first text: where the score report is written (the data folder, or
// the game folder for a portable game and the driver).
std::string report_place_text(const Game& g);

} // namespace verusora
