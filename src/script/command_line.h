#pragma once
// verusora-script's command line: plays a scenario script against the game without a display
// (standard input when SCRIPT is absent), runs it line by line, soaks it with random actions,
// or plays a recorded game back and compares its end with the recorded state. Each build of
// the driver (the desktop's with the Qt view's shots, the one for node) has a main() of its own
// around it.

#include "script/driver.h"

#include <filesystem>

namespace verusora::script {

// The folder of the running program (the current folder where the system cannot tell).
std::filesystem::path own_folder();

// Parses the arguments over `defaults` (the game folder, a shot hook) and runs the mode they
// name; the exit status.
int run_command_line(int argc, char** argv, Options defaults);

} // namespace verusora::script
