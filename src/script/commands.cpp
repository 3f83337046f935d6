/*
 * Sends `expect` to its own parser and offers other verbs to each topic in turn, until one claims
 * the verb.
 */
#include "script/commands.h"

namespace verusora::script {

Step parse_command(Args& args, Game& g) {
    if (args.verb() == "expect") return parse_check(args, g);
    bool known = true;
    for (auto parse : {parse_setup_command, parse_input_command, parse_state_command}) {
        // Set again for each parser, since the one before has cleared it.
        known = true;
        Step s = parse(args, g, known);
        if (known) return s;
    }
    throw syntax_error("unknown command " + args.verb());
}

} // namespace verusora::script
