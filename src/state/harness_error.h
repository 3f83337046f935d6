#pragma once
// Thrown by a test harness through the game's call chain (a forced random value that does not
// fit its draw, a box with no answer queued). The handler gate lets it pass: it is the
// harness's own failure, never the player's error box.

#include <stdexcept>

namespace verusora {

struct harness_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace verusora
