#pragma once
// What a player could do now: every control that shows, is enabled and has a handler for the
// input, the message loop's idle time, and closing the window. The interactive mode lists these
// (`actions`); the soak and the state fuzzer pick among them.

#include "shell/game.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace verusora::script {

struct Action {
    std::string verb;          // click move down up pick type slide wait close
    std::string name;          // the control as a script names it; empty for wait and close
    int64_t low = 0, high = 0; // pick: rows; slide: positions; type: the byte limit (0: none)

    // As the interactive mode lists it: `click NAME`, `pick NAME 0..4`, `slide NAME 0..10`,
    // `type NAME TEXT` with its limit, `wait MS`, `close`.
    std::string listing() const;
    // One concrete script line of the action, its free choices drawn from `rng`; a wait lasts
    // at most `longest_wait_ms`.
    std::string line(std::mt19937_64& rng, int64_t longest_wait_ms = 3000) const;
};

std::vector<Action> available_actions(Game& g);

} // namespace verusora::script
