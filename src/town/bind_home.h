#pragma once
// Binds the handlers of the toy shop, the home and the pet, with the buttons elsewhere that
// lead to them or serve the pet.

#include "shell/game.h"

namespace verusora {

void bind_home_handlers(Game& g);

} // namespace verusora
