#pragma once
// The pet: adopted at home once the hero has 80 stars, shown in its own panel with a picture
// that follows its friendship. It is present while item 300 is owned; the status refresh writes
// its text and limits its numbers, and the tool shop and star shop sell its care.

#include "shell/game.h"
#include "state/ids.h"

#include <string>

namespace verusora {

// jau.bmp, jau2.bmp from friendship 15, jau3.bmp from 30.
std::string pet_picture_file(int32_t friendship);

void adopt_pet(Game& g);        // bokujyo_b
void toggle_pet_panel(Game& g); // pet_b and close_pet_button

} // namespace verusora
