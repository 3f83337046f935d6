#include "qt/player_data.h"

#include "state/file_error.h"

#include <cstdlib>

namespace verusora {

namespace fs = std::filesystem;

fs::path choose_data_dir(const fs::path& game_dir, bool portable_flag) {
    std::error_code ec;
    if (portable_flag || fs::exists(game_dir / "portable", ec)) return {};
    // XDG: a relative XDG_DATA_HOME is ignored; without it the folder is under HOME, and
    // without an absolute HOME there is no folder of the player's to put it in.
    auto absolute = [](const char* name) {
        const char* v = std::getenv(name);
        return v && fs::path(v).is_absolute() ? fs::path(v) : fs::path();
    };
    if (fs::path data = absolute("XDG_DATA_HOME"); !data.empty()) return data / "verusora";
    if (fs::path home = absolute("HOME"); !home.empty())
        return home / ".local" / "share" / "verusora";
    throw file_error("セーブの置き場所がありません：HOME が設定されていません"
                     "（--portable でゲームのフォルダーに置けます）");
}

} // namespace verusora
