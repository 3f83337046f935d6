#pragma once
// The four dungeon events announced by a flash, and the outcomes of an ignored trap or trap
// box.

#include "shell/game.h"

namespace verusora {

void search_click(Game& g);     // sira_b 調べる (white flash)
void look_click(Game& g);       // sira2_b 見る (blue flash)
void disarm_click(Game& g);     // wana_b ワナ解除 (red flash)
void trap_box_click(Game& g);   // d_wana_b ﾄﾗｯﾌﾟ箱 (yellow flash)
void trap_outcome(Game& g);     // a red-flash trap walked into
void trap_box_outcome(Game& g); // a trap box left unopened

// An ordinary find among items 0..255: redraws while the item is a card, has no name, or is
// owned and fewer than `limit` draws were made. -1 when the last draw fails.
int ordinary_item_pick(Game& g, int limit);

} // namespace verusora
