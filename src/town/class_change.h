#pragma once
// The class change: five classes for 1000 yen each, once the hero's level and stars suffice.

#include "shell/game.h"

#include <string>

namespace verusora {

void open_class_change(Game& g); // wat_b
void buy_class(Game& g, int c);  // wat_b1..wat_b5

// The class button's caption: the name with a star per class level, or "＞MAX" past level 4.
std::string class_button_caption(const Game& g, int c);

} // namespace verusora
