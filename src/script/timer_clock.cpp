#include "script/timer_clock.h"

#include "shell/events.h"

#include <algorithm>

namespace verusora::script {

TimerClock::TimerClock(Game& g, HeadlessPlatform& p) : g_(g), p_(p) {
    for (Window* w : {static_cast<Window*>(&g.form), static_cast<Window*>(&g.form2)})
        for (Timer* t : w->timers) {
            phases_.push_back({t, 0, {}});
            phases_.back().seen.restarted(*t);
        }
}

void TimerClock::begin() {
    for (Phase& ph : phases_) {
        ph.since = p_.now_ms();
        ph.seen.restarted(*ph.timer);
    }
}

void TimerClock::notice_starts() {
    for (Phase& ph : phases_)
        if (ph.seen.restarted(*ph.timer)) ph.since = p_.now_ms();
}

void TimerClock::idle(int64_t ms) {
    int64_t left = ms;
    // Once the idle time is used up, each timer that is due fires once more at most, as a
    // pending timer message would: a handler that sleeps past its own interval cannot keep
    // the wait going for ever.
    std::vector<const Phase*> fired_at_end;
    while (!g_.closed) {
        notice_starts();
        // The timer that comes due first; on a tie the one registered first.
        Phase* next = nullptr;
        int64_t due = 0;
        for (Phase& ph : phases_) {
            const Timer& t = *ph.timer;
            if (!t.runs()) continue;
            if (left == 0 &&
                std::find(fired_at_end.begin(), fired_at_end.end(), &ph) != fired_at_end.end())
                continue;
            int64_t d = std::max(ph.since + t.interval_ms, p_.now_ms());
            if (!next || d < due) next = &ph, due = d;
        }
        if (!next || due - p_.now_ms() > left) break;
        left -= due - p_.now_ms();
        p_.advance(due - p_.now_ms());
        if (left == 0) fired_at_end.push_back(next);
        next->since = p_.now_ms();
        tick(g_, *next->timer);
    }
    if (!g_.closed) p_.advance(left);
}

} // namespace verusora::script
