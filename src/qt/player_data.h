#pragma once
// Where the desktop game keeps the player's save and score report: the user's data folder
// (XDG, through QStandardPaths), or the game folder itself for a portable game. And the lock
// that lets one game at a time play on a save.

#include <QLockFile>

#include <filesystem>
#include <memory>

namespace verusora {

// The data folder for Game::data_dir; empty for a portable game (`portable_flag`, --portable
// on the command line, or a file named `portable` in the game folder).
std::filesystem::path choose_data_dir(const std::filesystem::path& game_dir, bool portable_flag);

// Held for the game's whole run. A lock left by a game that died is taken over.
class SaveLock {
  public:
    explicit SaveLock(const std::filesystem::path& folder);
    // Another running game plays on this save.
    bool taken() const { return taken_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    bool taken_ = false;
};

} // namespace verusora
