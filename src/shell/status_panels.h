#pragma once
// The status displays: the permanent texts, gauges and buttons of the window, each written from
// the state as it is. They change nothing but the window; the status refresh (progress/) runs
// them in its order, between the rules that settle what they show.

#include "shell/game.h"

#include <string>

namespace verusora {

void show_map_buttons(Game& g);     // each map button by its map's flag
void show_attribute_line(Game& g);  // z_l
void show_star_texts(Game& g);      // star_l, and star_cl on the ending panel
void show_pet(Game& g);             // pet_b by whether the pet exists, and the pet panel
void show_enemy_panels(Game& g);    // e_state .. e_state4, hidden for an empty or dead slot
void show_hero_texts(Game& g);      // the hero, spirit, money, score, combo and die_l texts
void show_hp_colour(Game& g);       // state_l red when HP is low, dark red at 0
void show_gauges(Game& g);          // hp_l and mp_l
void show_technique_panel(Game& g); // about_box, for the technique pointed at
void show_class_labels(Game& g);    // job_n_l and job_l
void show_dungeon_readout(Game& g); // d_state

// What the displays ask, which the rules beside them ask too: an enemy panel shows a slot that
// is filled and alive; the technique panel shows the technique pointed at, if any.
bool enemy_shown(const EnemySlot& e);
bool technique_pointed(const GameState& s);

std::string status_label(int32_t status);
std::string class_name(int c);

} // namespace verusora
