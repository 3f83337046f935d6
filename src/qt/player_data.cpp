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

SaveLock::SaveLock(const fs::path& folder)
    : lock_(std::make_unique<QLockFile>(
          QString::fromStdString((folder / "verusora.lock").string()))) {
    // A game runs for hours: only a dead owner makes the lock stale, never its age.
    lock_->setStaleLockTime(0);
    // A folder where no lock can be written (read-only) plays unlocked; its saves will say why
    // they fail.
    taken_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError;
}

} // namespace verusora
