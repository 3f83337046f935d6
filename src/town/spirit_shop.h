#pragma once
// The spirit shop: a bought spirit replaces the hero's name, effect and value of the spirit.

#include "shell/game.h"

namespace verusora {

void buy_spirit(Game& g, int n); // aiko_b1..aiko_b9
void buy_paranoia(Game& g);      // aiko_b10
void leave_spirit_shop(Game& g); // leave_spirit_shop_button

} // namespace verusora
