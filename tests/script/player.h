#pragma once
// A scripted player: plays a new game from the title to the ending and back, with nothing but
// what a player does (clicks, pointer moves, idle time, answers to the boxes), choosing each
// input by what the window shows.

#include "script/driver.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace verusora::script::test {

struct PlayResult {
    bool ended = false;          // the ending scroll played and the title came back
    bool ordinary_after = false; // after コンティニュー a battle was won and walking went on
    std::string after_ending;    // what went wrong after the ending, if anything
    int64_t inputs = 0;          // lines played
    int32_t level = 0;           // the hero's level at the ending
};

// Plays on `d` (not yet started) until the game is finished or `max_inputs` lines were played.
// A line that fails throws line_failure with the line and the driver's failure.
PlayResult play_whole_game(Driver& d, std::ostringstream& out, uint64_t seed, int64_t max_inputs);

} // namespace verusora::script::test
