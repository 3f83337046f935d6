#pragma once
// The magic family: まじゅつ, 占星術, りゅうげんごまほう, 猫しょうかん, Ｍ法, ようせい術, ダンス
// and ｳﾞｧﾝﾊﾟｲｱ･ﾌﾞﾗｯﾃﾞｨｰ. magic_runs()
// (battle/technique_runs.h) names what runs each.

#include "shell/game.h"

#include <cstdint>

namespace verusora {

// The success rate shown for a chance of 1 in (12 - level), by level 1..10.
int32_t shown_success_rate(int level);

bool cat_summon(Game& g); // 11; false when the cat was absorbed or reflected (next_turn ran)
void dance(Game& g);      // 14: one of fifteen events
void dance_event(Game& g, int event);
// The clown's revival: every fallen enemy with a name comes back.
void clown_revival(Game& g);

} // namespace verusora
