#pragma once
// The status refresh: every display brought in step with the state, the state normalised, and
// the standing checks (unlocks, technique level-ups, prizes). Runs every 10 ms from refresh_timer
// and whenever a rule wants the displays current. Each one-shot event is guarded by the state it
// sets, so it fires once however often the refresh runs.

#include "shell/game.h"
#include "shell/technique_table.h" // technique_level_name

#include <string>

namespace verusora {

void status_refresh(Game& g);
// True when a refresh now would be skipped: nothing it reads has changed since it settled.
bool status_refresh_settled(const Game& g);

// Parts of the refresh, in the order it runs them.
void refresh_unlocks(Game& g); // extra map, card technique, town buttons, map flags
void refresh_elements_title(Game& g);
void refresh_map_buttons(Game& g);
void pet_display(Game& g);
void refresh_enemy_panels(Game& g);
void refresh_hero_texts(Game& g);
void refresh_technique_panel(Game& g);
void refresh_technique_levels(Game& g);
void refresh_prizes(Game& g);
void refresh_class_labels(Game& g);

// Normalisation of the state (money first, then the ranges).
void normalise_state(GameState& s);

// Texts the refresh shows.
std::string status_label(int32_t status);
std::string class_name(int c);
// Shows "なんと・・・・", gives the item, names it and awards the points with the emblem label.
void award_item(Game& g, int item, int32_t points);

} // namespace verusora
