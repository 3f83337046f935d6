/*
 * Settles where the game folder, the save and the score report lie, and puts a first save in
 * place. game_folder_of finds the game folder, a GameFiles constructor derives the paths from it,
 * and seed_save then works on those paths.
 */
#include "state/game_files.h"

#include "state/file_error.h"
#include "state/save_file.h"
#include "state/text_file.h"

#include <system_error>

namespace verusora {

namespace fs = std::filesystem;

// The parameter has been moved from, so the other paths are built from the member, which is
// declared first and therefore initialised first.
GameFiles::GameFiles(fs::path game_dir)
    : game_dir(std::move(game_dir)), save(save_file_path(this->game_dir)),
      report(this->game_dir / "投稿用.txt") {}

GameFiles::GameFiles(fs::path game_dir, const fs::path& data_dir)
    : game_dir(std::move(game_dir)), save(data_dir / "10.wav"), report(data_dir / "投稿用.txt") {}

fs::path GameFiles::shipped_save() const {
    return save_file_path(game_dir);
}

fs::path game_folder_of(const fs::path& exe_dir) {
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (fs::is_directory(exe_dir / "dat", ec)) return exe_dir;
    // An installed game: prefix/bin with prefix/share/verusora, or the games layout of a
    // distribution package, prefix/games with prefix/share/games/verusora.
    const fs::path share = exe_dir.parent_path() / "share";
    for (const fs::path& installed : {share / "verusora", share / "games" / "verusora"})
        if (fs::is_directory(installed / "dat", ec)) return installed;
    return exe_dir;
}

void seed_save(const GameFiles& files) {
    std::error_code ec;
    fs::create_directories(files.save.parent_path(), ec);
    if (ec)
        throw file_error("フォルダを作成できません：" + files.save.parent_path().string() + "（" +
                         ec.message() + "）");
    // Also stops when the check itself fails, so a save that may exist is not overwritten.
    if (fs::exists(files.save, ec) || ec) return;
    fs::path shipped = files.shipped_save();
    if (!fs::exists(shipped, ec)) return;
    write_file_atomically(files.save, read_file_bytes(shipped));
}

} // namespace verusora
