#pragma once
// 投稿用.txt: the short summary of the hero's achievements written at every save, for the
// player to post to a ranking board.

#include "state/game_state.h"
#include "state/tables.h"

#include <filesystem>
#include <string>
#include <vector>

namespace verusora {

std::string level_title(int32_t hero_level);
std::string star_title(int32_t stars);
// Bytes 7..36 of the effect text of the code (the six-byte prefix is never shown).
std::string spirit_effect_shown(const Tables& t, int32_t effect);

// The eight lines (UTF-8). Marks every owned item as seen first, as the item list does.
std::vector<std::string> score_report_lines(GameState& s, const Tables& t);
void write_score_report(GameState& s, const Tables& t, const std::filesystem::path& file);

} // namespace verusora
