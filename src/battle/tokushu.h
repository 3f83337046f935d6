#pragma once
// The special family: 盗む, 泣く, カード化, 食べる, 星を見上げる and クロイツクロス.
// special_runs() (battle/technique_runs.h) names what runs each.

#include "shell/game.h"

namespace verusora {

void steal(Game& g);         // 20
bool cry(Game& g);           // 21; false in a boss battle (next_turn ran)
void make_card(Game& g);     // 22
void eat(Game& g);           // 23
void look_at_stars(Game& g); // 24
void kreuz_cross(Game& g);   // 25

// The item a theft finds: a draw of 0..255, redrawn while the item has no name or is owned,
// giving up after `max_redraws` redraws.
int steal_draw(Game& g, int max_redraws);
// The new soul eating can give the spirit, by a draw of 0..9.
void new_soul(Game& g, int roll);

} // namespace verusora
