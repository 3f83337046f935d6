/*
 * Settles whether the driver may play on the save its options name. The portable check comes
 * before the SaveLock is made, so that refusal takes no lock.
 */
#include "script/save_guard.h"

#include "state/game_files.h"

namespace verusora::script {

std::unique_ptr<SaveLock> guard_save(const Options& options, bool portable_ok) {
    const GameFiles files = options.data_dir.empty()
                                ? GameFiles(options.game_dir)
                                : GameFiles(options.game_dir, options.data_dir);
    std::error_code ec;
    // The marker counts for the game folder's own save; with a data_dir the check is skipped,
    // whatever portable_ok says.
    if (options.data_dir.empty() && !portable_ok &&
        std::filesystem::exists(options.game_dir / "portable", ec))
        throw save_refused(options.game_dir.string() +
                           " is a portable game's folder: its save is the player's (--portable "
                           "plays on it all the same, --data-dir plays elsewhere)");
    auto lock = std::make_unique<SaveLock>(files.save.parent_path());
    if (lock->taken())
        throw save_refused("another game plays on the save: " + lock->file().string() + " is held");
    return lock;
}

} // namespace verusora::script
