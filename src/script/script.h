#pragma once
// A whole script read into steps before anything runs, so a line that does not parse stops
// the script before it has touched the game folder.

#include "script/driver.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace verusora::script {

struct script_error : std::runtime_error {
    script_error(int line, const std::string& what) : std::runtime_error(what), line(line) {}
    int line;
};

// Names are resolved against the game's windows and state as the lines are read.
std::vector<Step> parse_script(std::string_view text, Game& g);

} // namespace verusora::script
