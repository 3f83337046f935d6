#pragma once
// The hero's home: the figures and paintings collected, the flower that grows with the bosses
// beaten, the collection rate, the titles and the memory badges. Some figures can be fought.

#include "shell/game.h"

#include <string>

namespace verusora {

// The home's texts, by the numbers they rest on ("なし" where no title is won).
std::string home_level_title(int32_t hero_level);
std::string home_star_title(int32_t stars);
std::string extra_titles(const GameState& s); // one line per title won, each ending in CR
std::string flower_file(int32_t plant_growth);

struct Collection {
    int seen = 0;     // kinds ever owned
    int existing = 0; // kinds with a name
};
// Rebuilds the item list, which marks every owned item as seen, then counts.
Collection count_collection(Game& g);

void enter_home(Game& g); // home_button on the map
void leave_home(Game& g); // leave_home_button
// Pressing a painting (20..28) shows it large until the button is let go.
void press_painting(Game& g, int number);
void release_painting(Game& g);
// A click on the figure's picture: its battle, while the figure is owned and not yet fought.
void click_figure(Game& g, int figure);

} // namespace verusora
