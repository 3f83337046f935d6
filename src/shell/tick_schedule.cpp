#include "shell/tick_schedule.h"

namespace verusora {

void TickSchedule::sync(int64_t now, bool stopped_all) {
    for (Entry& e : entries_) {
        bool again = e.seen.restarted(*e.model);
        if (!e.model->runs() || stopped_all)
            e.due = -1;
        else if (again || e.due < 0)
            e.due = now + e.model->interval_ms;
    }
}

int64_t TickSchedule::next_wake() const {
    int64_t next = -1;
    for (const Entry& e : entries_)
        if (e.due >= 0 && (next < 0 || e.due + leeway(e) < next)) next = e.due + leeway(e);
    return next;
}

void TickSchedule::run_due(int64_t now, const std::function<void(Timer&)>& tick) {
    for (;;) {
        Entry* first = nullptr;
        for (Entry& e : entries_)
            if (e.due >= 0 && e.due - leeway(e) <= now && (!first || e.due < first->due))
                first = &e;
        if (!first) return;
        // Its next tick is out of this wake-up's reach, so it runs once here even when a
        // handler's nested event loop wakes the clock again.
        first->due += first->model->interval_ms;
        if (first->due - leeway(*first) <= now) first->due = now + first->model->interval_ms;
        // A handler before it may have stopped it without a sync yet.
        if (first->model->runs()) tick(*first->model);
    }
}

} // namespace verusora
