#pragma once
// The driver plays on a save only where the game would let it: never beside a game that is
// playing on it (the same lock as the game's), and never on a portable game's own save, which
// is the player's, unless asked to.

#include "script/driver.h"
#include "state/save_lock.h"

#include <memory>
#include <stdexcept>

namespace verusora::script {

struct save_refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The lock on the save the options name, held for the driver's run. Throws save_refused.
std::unique_ptr<SaveLock> guard_save(const Options& options, bool portable_ok);

} // namespace verusora::script
