#pragma once

#include "shell/game.h"

namespace verusora {

// Binds the handlers of the battle panel, the technique menus and the target choice.
void bind_battle_handlers(Game& g);

} // namespace verusora
