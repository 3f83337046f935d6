/*
 * Looks a line's verb up in four command tables in turn and lets the first row of that name build
 * the step; an unknown verb is a syntax error.
 */
#include "script/commands.h"

namespace verusora::script {
namespace {

constexpr Command expect_command[] = {{"expect", "WHAT ...", parse_check}};

} // namespace

Step parse_command(Args& args, Game& g) {
    const std::string& verb = args.verb();
    for (auto table : {setup_commands(), input_commands(), state_commands(),
                       std::span<const Command>(expect_command)})
        for (const Command& c : table)
            if (c.name == verb) {
                Step s = c.parse(args, g, c.name);
                args.end();
                return s;
            }
    throw syntax_error("unknown command " + verb);
}

} // namespace verusora::script
