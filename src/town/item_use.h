#pragma once
// Using an item: its effect by type, then, unless the use stops, the item is spent, the result
// typed at once and the list rebuilt.

#include "shell/game.h"

namespace verusora {

void use_item(Game& g, int index);

} // namespace verusora
