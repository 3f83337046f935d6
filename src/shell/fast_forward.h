#pragma once
// How long the machine's waits last while the player hurries the game on: every wait of the
// rules shrinks by the speed and typing steps take no time. Only the platforms read it; the
// rules never do, so hurrying cannot change what the game does, only how fast it is shown.

#include <algorithm>

namespace verusora {

inline constexpr int fast_speed_min = 2, fast_speed_max = 10;

struct FastForward {
    int speed = 4;        // fast_speed_min..fast_speed_max
    bool toggled = false; // switched on for long grinding
    bool held = false;    // a key or button held down

    bool on() const { return toggled || held; }
    int wait_ms(int ms) const { return ms <= 0 ? 0 : on() ? ms / std::max(speed, 1) : ms; }
    int typing_ms(int ms) const { return on() ? 0 : std::max(ms, 0); }
};

} // namespace verusora
