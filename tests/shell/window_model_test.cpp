/*
 * Tests the window model without a platform: that a real change to a control, a timer or the
 * window raises Window::changes, when a Timer counts as running, and when TimerPhase reports a new
 * phase. Controls and timers are first registered with a window through define_control and
 * define_timer, which ties their changes to its counter.
 */
#include "shell/form/define.h"

#include <gtest/gtest.h>

#include <functional>

using namespace verusora;

namespace {

// A view that saw the change counter unchanged skips the window: every change must move it.
TEST(WindowModel, EveryChangeMovesTheWindowsCounterAndNoOpsDoNot) {
    Window f;
    Control label, list;
    Timer timer;
    define_control(f, {label, "label"}, Kind::label, nullptr, 0, 0, 10, 10, "a");
    define_control(f, {list, "list"}, Kind::list_box, nullptr, 0, 0, 10, 10);
    define_timer(f, timer, "timer", 50, true);
    struct Case {
        const char* what;
        std::function<void()> change;
        // False where repeating the same call may count as a new change, so only the first call is
        // checked.
        bool again_is_no_change;
    };
    const Case cases[] = {
        {"caption", [&] { label.set_caption("b"); }, true},
        {"hidden", [&] { label.hide(); }, true},
        {"moved", [&] { label.move_to(3, 4); }, true},
        {"rows", [&] { list.set_items({"x"}); }, false}, // new rows reset the selection
        {"picture", [&] { label.touch(); }, false},
        {"timer stopped", [&] { timer.stop(); }, true},
        {"timer started", [&] { timer.start(); }, true},
        {"window shown", [&] { f.set_visible(true); }, true},
    };
    for (const Case& c : cases) {
        uint64_t before = f.changes;
        c.change();
        EXPECT_GT(f.changes, before) << c.what;
        // Taken again so that the repeated call is measured on its own.
        before = f.changes;
        c.change();
        if (c.again_is_no_change) {
            EXPECT_EQ(f.changes, before) << c.what << " again";
        }
    }
}

TEST(WindowModel, ATimerRunsWhenEnabledWithAnIntervalAndAHandler) {
    Timer t;
    t.interval_ms = 50;
    EXPECT_FALSE(t.runs()); // no handler: nothing to wake up for
    t.on_timer = [] {};
    EXPECT_TRUE(t.runs());
    t.stop();
    EXPECT_FALSE(t.runs());
    t.start();
    // An interval of 0 keeps even a started timer from running.
    t.interval_ms = 0;
    EXPECT_FALSE(t.runs());
}

TEST(WindowModel, APhaseBeginsAgainOnAStartOrANewInterval) {
    Timer t;
    t.interval_ms = 50;
    // Remembers what it saw at the last call, so each call to restarted compares with the previous
    // one and the order of these lines matters.
    TimerPhase seen;
    EXPECT_TRUE(seen.restarted(t)); // first look
    EXPECT_FALSE(seen.restarted(t));
    t.stop();
    EXPECT_FALSE(seen.restarted(t));
    t.start();
    EXPECT_TRUE(seen.restarted(t));
    t.start(); // already running: its phase goes on
    EXPECT_FALSE(seen.restarted(t));
    // The timer is running all the while, so the interval alone begins the new phase.
    t.interval_ms = 75;
    EXPECT_TRUE(seen.restarted(t));
}

} // namespace
