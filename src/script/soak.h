#pragma once
// The soak: random legal actions on the game in the driver's folder, each followed by a status
// refresh and the check of the record the game would save.

#include "script/driver.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace verusora::script {

struct SoakOptions {
    int64_t actions = 0;
    uint64_t seed = 1;
    std::filesystem::path record;     // empty: none; else every line played, as a script
    std::vector<std::string> opening; // lines played right after the start
    bool check_each = true;           // else the refresh and the check run after the last only
    int64_t longest_wait_ms = 3000;
};

// Starts the game and plays. Prints `soak: ...` with the actions per second to `report`; at
// the first action that fails or leaves a bad record prints `fail: action K: ...` with what the
// game printed for it and returns 1; 0 when every action held; 2 (said in `report`) when the
// record asked for cannot be written.
int run_soak(Driver& d, std::ostringstream& events, const SoakOptions& o, std::ostream& report);

} // namespace verusora::script
