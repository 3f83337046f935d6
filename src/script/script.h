#pragma once
// A script read into steps. The driver reads it whole before anything runs, so a line that
// does not parse stops the script before it has touched the game folder; it then reads it
// again a step at a time as they run, so that a script's memory does not grow with its length.

#include "script/driver.h"

#include <functional>
#include <istream>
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
// Hands each step to `each` as it is read, until `each` returns false.
void parse_steps(std::string_view text, Game& g, const std::function<bool(Step&)>& each);
// The same, a line at a time from a stream, so the script is never held whole.
void parse_steps(std::istream& in, Game& g, const std::function<bool(Step&)>& each);

} // namespace verusora::script
