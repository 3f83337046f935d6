#pragma once
// The script's commands: each reads its arguments and returns when it may run and what it
// does. Throw syntax_error for a line that does not parse, line_failure for one that fails.

#include "script/args.h"
#include "script/driver.h"

namespace verusora::script {

Step parse_command(Args& args, Game& g);

// By topic; each returns false in `known` when the verb is not one of its own.
Step parse_setup_command(Args& args, Game& g, bool& known);
Step parse_input_command(Args& args, Game& g, bool& known);
Step parse_state_command(Args& args, Game& g, bool& known);
Step parse_check(Args& args, Game& g); // the arguments after `expect`

} // namespace verusora::script
