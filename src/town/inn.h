#pragma once
// The inn: a night in one of five rooms restores HP and MP; the dearer ones also lifespan, and
// the two best end with a dream that may raise a value.

#include "shell/game.h"

namespace verusora {

void small_room_click(Game& g);   // small_room_button
void healing_room_click(Game& g); // healing_room_button
void suite_click(Game& g);        // suite_button
void star_room_click(Game& g);    // star_room_button
void moon_room_click(Game& g);    // yado_b

// The dreams, each drawing its own chance.
void star_dream(Game& g);
void moon_dream(Game& g);

} // namespace verusora
