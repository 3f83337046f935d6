#pragma once
// The script's commands, as tables: each row names a command, the arguments it takes and the
// function that reads them into a step (when it may run and what it does). A parser throws
// syntax_error for a line that does not parse; a step throws line_failure for one that fails.

#include "script/args.h"
#include "script/driver.h"

#include <span>
#include <string_view>

namespace verusora::script {

struct Command {
    std::string_view name;
    std::string_view arguments; // as SCENARIO.md writes them
    // Reads the arguments after the name (given, for rows that share a parser); the caller
    // then requires that none is left.
    Step (*parse)(Args& args, Game& g, std::string_view name);
};

Step parse_command(Args& args, Game& g);

// By topic.
std::span<const Command> setup_commands(); // seed, date, start, time, close
std::span<const Command> input_commands(); // the player's mouse, keys and boxes
std::span<const Command> state_commands(); // a tester's hands on state, files and dice
std::span<const Command> checks();         // what `expect` may check, besides a field
// `expect WHAT ...`: a check of the table, or FIELD VALUE.
Step parse_check(Args& args, Game& g, std::string_view name);

} // namespace verusora::script
