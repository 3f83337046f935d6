#pragma once
// The score and its combo multiplier, and the gain flash under the message line.

#include "shell/game.h"

#include <string>

namespace verusora {

void add_score(Game& g, int32_t points, const std::string& label);
// score_flash_timer, every 10 ms: slides the flash's leading blanks out, then empties it.
void score_flash_step(Game& g);
// True when a step now would change nothing: no flash is running and its label is clear.
bool score_flash_idle(const Game& g);

} // namespace verusora
