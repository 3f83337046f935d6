// verusora-script for node: the driver in WebAssembly, reading and writing the real files of
// the machine. No view, so `shot` lines do nothing without --shots and fail with it.
#include "script/command_line.h"

#include <filesystem>

int main(int argc, char** argv) {
    verusora::script::Options options;
    options.game_dir = std::filesystem::current_path();
    return verusora::script::run_command_line(argc, argv, std::move(options));
}
