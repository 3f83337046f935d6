#include "shell/tick_schedule.h"

#include "shell/game.h"

namespace verusora {

std::vector<const Timer*> show_timers(const Game& g) {
    return {&g.form.opening_timer, &g.form.ending_timer, &g.form2.story_timer};
}

void TickSchedule::sync(int64_t now, bool stopped_all) {
    for (Entry& e : entries_) {
        bool again = e.seen.restarted(*e.model);
        if (!e.model->runs() || stopped_all)
            e.due = -1;
        else if (again || e.due < 0)
            e.due = now + e.model->interval_ms;
    }
}

bool TickSchedule::dormant(const Entry& e) {
    return e.model->idle && e.model->idle();
}

// The first tick on its phase that is not yet past its leeway at `now`.
int64_t TickSchedule::on_phase(const Entry& e, int64_t now) {
    const int64_t late = now - leeway(e) - e.due;
    if (late <= 0) return e.due;
    const int64_t interval = e.model->interval_ms;
    return e.due + (late + interval - 1) / interval * interval;
}

int64_t TickSchedule::next_wake(int64_t now) const {
    int64_t next = -1;
    for (const Entry& e : entries_) {
        if (e.due < 0 || dormant(e)) continue;
        const int64_t latest = on_phase(e, now) + leeway(e);
        if (next < 0 || latest < next) next = latest;
    }
    return next;
}

void TickSchedule::run_due(int64_t now, const std::function<void(Timer&)>& tick) {
    for (;;) {
        Entry* first = nullptr;
        for (Entry& e : entries_)
            if (e.due >= 0 && e.due - leeway(e) <= now && (!first || e.due < first->due))
                first = &e;
        if (!first) return;
        // On to its first tick out of this wake-up's reach, so that it runs once here even when
        // a handler's nested event loop wakes the clock again; missed ticks are not made up.
        const int64_t interval = first->model->interval_ms;
        first->due += ((now + leeway(*first) - first->due) / interval + 1) * interval;
        // A handler before it, or its own tick, may have stopped it without a sync yet.
        const int times = first->hurries ? speed_ : 1;
        for (int i = 0; i < times && first->model->runs() && !dormant(*first); ++i)
            tick(*first->model);
    }
}

} // namespace verusora
