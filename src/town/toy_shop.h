#pragma once
// The toy shop: figures and pictures for the home, one of each. The articles on offer grow
// with the stars; row i of the list is record i of the figure table and figure_owned[i].

#include "shell/game.h"

namespace verusora {

// The last row listed for this many stars; -1 when none is.
int last_toy_row(int32_t stars);

void open_toy_shop(Game& g);  // toy_b
void select_toy(Game& g);     // toy_list click
void buy_toy(Game& g);        // buy_toy_button
void leave_toy_shop(Game& g); // leave_toy_shop_button

} // namespace verusora
