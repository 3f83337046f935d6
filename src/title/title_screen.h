#pragma once
// The title screen's commands: continue, new game (and its abort from the name panel).

#include "shell/game.h"

namespace verusora {

void continue_game(Game& g);  // continue_button
void new_game(Game& g);       // new_game_button, after its confirmation
void abort_new_game(Game& g); // abort_new_game_button

void bind_title_handlers(Game& g);

} // namespace verusora
