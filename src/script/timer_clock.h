#pragma once
// The message loop's timers on the virtual clock: each enabled timer fires when a whole
// interval has passed since it was started or last fired.

#include "script/headless_platform.h"
#include "shell/game.h"

#include <cstdint>
#include <vector>

namespace verusora::script {

class TimerClock {
  public:
    TimerClock(Game& g, HeadlessPlatform& p);

    // Every timer's phase begins now (the window was just created).
    void begin();
    // A timer that was started again, or enabled, since the last look begins its phase now.
    void notice_starts();
    // Idles for ms of virtual time, firing the timers that come due; the clock ends ms later
    // plus whatever the handlers slept.
    void idle(int64_t ms);

  private:
    struct Phase {
        Timer* timer;
        int64_t since; // started or last fired
        TimerPhase seen;
    };
    Game& g_;
    HeadlessPlatform& p_;
    std::vector<Phase> phases_;
};

} // namespace verusora::script
