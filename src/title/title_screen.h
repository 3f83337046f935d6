#pragma once
// The title screen's commands: continue, new game (and its abort from the name panel).

#include "shell/game.h"

namespace verusora {

void continue_game(Game& g);  // Button39
void new_game(Game& g);       // Button1, after its confirmation
void abort_new_game(Game& g); // Button82

void bind_title_handlers(Game& g);

} // namespace verusora
