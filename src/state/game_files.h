#pragma once
// Where one game's files are: the game folder (dat/ and cg/, only read) and the player's own
// files, the save and the score report. The front end decides the folders; the rules only use
// the paths.

#include <filesystem>

namespace verusora {

struct GameFiles {
    // The game folder's own layout, kept by a portable game and the scenario driver: the save
    // in its dat/, the report beside it. Implicit, so a game folder stands for its files.
    GameFiles(std::filesystem::path game_dir); // NOLINT(google-explicit-constructor)
    // The player's files in a data folder of their own.
    GameFiles(std::filesystem::path game_dir, const std::filesystem::path& data_dir);

    std::filesystem::path game_dir;
    std::filesystem::path save;
    std::filesystem::path report;

    std::filesystem::path dat_dir() const { return game_dir / "dat"; }
    // Where the game writes its recordings of play, beside the score report.
    std::filesystem::path recordings() const { return report.parent_path() / "recordings"; }
    // The new-game record the game folder ships, which a data folder starts from.
    std::filesystem::path shipped_save() const;
};

// The game folder for an executable in exe_dir: the folder itself when it holds dat/, else
// ../share/verusora of an installed game, else exe_dir again (its files then fail to load).
std::filesystem::path game_folder_of(const std::filesystem::path& exe_dir);

// A data folder with no save yet gets a copy of the shipped record (atomically); an existing
// save is never touched, and without a shipped record the first start is a new game anyway.
// Creates the folder. Throws file_error.
void seed_save(const GameFiles& files);

} // namespace verusora
