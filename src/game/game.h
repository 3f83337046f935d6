#pragma once
// The composition root: what makes a plain Game the whole game.

#include "shell/game.h"

namespace verusora {

// Binds every subsystem's handlers, once, right after the game is made.
void bind_game(Game& g);

} // namespace verusora
