#pragma once
// The status refresh: every display brought in step with the state, the state normalised, and
// the standing checks (unlocks, technique level-ups, prizes, titles). Runs every 10 ms from
// refresh_timer and whenever a rule wants the displays current. Each one-shot event is guarded by
// the state it sets, so it fires once however often the refresh runs.

#include "shell/game.h"

namespace verusora {

void status_refresh(Game& g);
// Binds the refresh to its 10 ms timer, refresh_timer, which sleeps while the refresh is settled.
void bind_status_refresh(Game& g);
// True when a refresh now would be skipped: nothing it reads has changed since it settled.
bool status_refresh_settled(const Game& g);

// The rules of the refresh, in the order it runs them (the displays between them are the
// shell's, shell/status_panels.h).
void refresh_unlocks(Game& g); // extra map, card technique, town buttons, map flags
void refresh_elements_title(Game& g);
void refresh_pet_title(Game& g); // the pet's limits, then its title
void limit_enemies(Game& g);     // the shown slots' HP and MP at most their maximum
void normalise_state(GameState& s);
void settle_pointed_technique(Game& g); // a level of 10 or more becomes Max
void refresh_technique_levels(Game& g);
void refresh_prizes(Game& g);

// Shows "なんと・・・・", gives the item, names it and awards the points with the emblem label.
void award_item(Game& g, int item, int32_t points);

} // namespace verusora
