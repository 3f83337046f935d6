#pragma once
// Where the desktop game keeps the player's save and score report: the user's data folder
// (XDG, through QStandardPaths), or the game folder itself for a portable game. The lock
// that lets one game at a time play on a save is state/save_lock.h.

#include "state/save_lock.h"

#include <filesystem>

namespace verusora {

// The data folder for Game::data_dir: $XDG_DATA_HOME/verusora, else ~/.local/share/verusora;
// empty for a portable game (`portable_flag`, --portable on the command line, or a file named
// `portable` in the game folder). Throws file_error when there is no home to put it in.
std::filesystem::path choose_data_dir(const std::filesystem::path& game_dir, bool portable_flag);

} // namespace verusora
