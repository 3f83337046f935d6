#pragma once
// When the game's timers tick on the desktop. One clock wakes the game for all of them: a tick
// may come up to a fifth of its interval early or late (the coarseness of the desktops this
// game was made for), so the slower timers ride on the wake-ups of the 10 ms ones instead of
// waking the desktop on their own. Ticks keep their phase; missed ones are not made up. A timer
// whose tick would change nothing (`Timer::idle`) wakes nobody; it ticks on its phase again
// once something has changed, so the planned wake-up is asked for after every handler.
//
// While the player hurries the game on, the timers that pace a show (the opening's and the
// ending's scroll, the story's steps) tick SPEED times at each of their ticks: the same ticks in
// the same order, only closer together, and a slow paint between wake-ups cannot hold them
// back. The others keep real time (play time, the refresh).

#include "shell/form/control.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace verusora {

struct Game;

// The timers a hurried game runs faster.
std::vector<const Timer*> show_timers(const Game& g);

class TickSchedule {
  public:
    // `hurries`: the timer paces a show, and runs faster while the game is hurried.
    void add(Timer& t, bool hurries = false) { entries_.push_back({&t, {}, hurries}); }
    // Picks up the timers started, stopped or given a new interval since the last look; with
    // `stopped_all`, none runs. Times are in ms on one clock.
    void sync(int64_t now, bool stopped_all = false);
    // When the clock should wake next, seen at `now`; -1 when no timer has anything to do.
    int64_t next_wake(int64_t now) const;
    // How many times a show's timer ticks at each of its ticks from now on (1: not hurried).
    void hurry(int speed) { speed_ = speed < 1 ? 1 : speed; }
    // Hands every timer within its leeway at `now` to `tick`, once each, earliest due first.
    // The handler may start or stop timers; call sync() after it has.
    void run_due(int64_t now, const std::function<void(Timer&)>& tick);

  private:
    struct Entry {
        Timer* model;
        TimerPhase seen;
        bool hurries = false;
        int64_t due = -1; // -1: not running
    };
    static int64_t leeway(const Entry& e) { return e.model->interval_ms / 5; }
    static bool dormant(const Entry& e);
    static int64_t on_phase(const Entry& e, int64_t now);
    std::vector<Entry> entries_;
    int speed_ = 1;
};

} // namespace verusora
