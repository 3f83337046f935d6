#pragma once
// Binds the handlers of the item panel, the inn and the tool shop.

#include "shell/game.h"

namespace verusora {

void bind_item_shop_handlers(Game& g);

} // namespace verusora
