#pragma once
// The star seller: stars in four bulk sizes, three paintings, the steal technique, water for
// the home's plant and the pet's life.

#include "shell/game.h"

namespace verusora {

inline constexpr int star_size_count = 4;

void buy_stars(Game& g, int size); // 0..3: one_star_button, star_system_button, s_b1, s_b2
void buy_painting(Game& g,
                  int painting); // painting1_button, painting2_button, painting3_button: 26..28
void buy_steal(Game& g);         // exstra1_b
void buy_plant_water(Game& g);   // plant_water_button
void buy_pet_life(Game& g);      // jau_b1

} // namespace verusora
