#pragma once
// Binds the card, sword, star, spirit, class-change and quiz shops' controls.

#include "shell/game.h"

namespace verusora {

void bind_shop_handlers(Game& g);

} // namespace verusora
