// verusora-script: the driver with the real Qt view drawing the pictures of `shot`; the built
// game sits beside it.
#include "qt/shot.h"
#include "script/command_line.h"
#include "state/game_files.h"

int main(int argc, char** argv) {
    verusora::script::Options options;
    options.game_dir = verusora::game_folder_of(verusora::script::own_folder());
    options.shot_hook = verusora::save_window_png;
    return verusora::script::run_command_line(argc, argv, std::move(options));
}
