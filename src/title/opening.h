#pragma once
// The opening and the ending scroll: the lines of a text rise over a black picture.

#include "shell/game.h"

namespace verusora {

void start_opening(Game& g); // opening_button
void start_ending(Game& g);  // story code 6
void opening_step(Game& g);  // opening_timer
void ending_step(Game& g);   // ending_timer
void open_picture_click(Game& g);
void bind_opening(Game& g);

} // namespace verusora
