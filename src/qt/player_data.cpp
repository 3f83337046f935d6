#include "qt/player_data.h"

#include <QStandardPaths>
#include <QString>

namespace verusora {

namespace fs = std::filesystem;

fs::path choose_data_dir(const fs::path& game_dir, bool portable_flag) {
    std::error_code ec;
    if (portable_flag || fs::exists(game_dir / "portable", ec)) return {};
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return fs::path(dir.toStdString());
}

} // namespace verusora
