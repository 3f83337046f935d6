#include "shell/tick_schedule.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace verusora {
namespace {

struct Tick {
    std::string timer;
    int64_t at;
    int wake;
};

// Three timers of the game's paces on one schedule, woken whenever it asks.
struct Schedule : ::testing::Test {
    Timer fast, blink, readout;
    Timer show; // paces a show: hurried with the game, stopped until a test starts it
    TickSchedule s;
    std::vector<Tick> ticks;
    int wakes = 0;
    int64_t now_ = 0;
    std::function<void(Timer&)> also; // a handler's side effect

    Schedule() {
        const std::pair<Timer*, int> paces[] = {{&fast, 10}, {&blink, 75}, {&readout, 100}};
        for (auto [t, ms] : paces) {
            t->name = t == &fast ? "fast" : t == &blink ? "blink" : "readout";
            t->interval_ms = ms;
            t->on_timer = [] {};
            s.add(*t);
        }
        show.name = "show";
        show.interval_ms = 10;
        show.enabled = false;
        show.on_timer = [] {};
        s.add(show, /*hurries=*/true);
        s.sync(0);
    }
    void sync_at(int64_t now) {
        now_ = now;
        s.sync(now);
    }
    void wake_at(int64_t now) {
        now_ = now;
        ++wakes;
        s.run_due(now, [&](Timer& t) {
            ticks.push_back({t.name, now, wakes});
            if (also) also(t);
        });
        s.sync(now);
    }
    void run_until(int64_t end) {
        for (int64_t at = s.next_wake(now_); at >= 0 && at <= end; at = s.next_wake(now_))
            wake_at(at);
    }
    std::vector<Tick> of(const std::string& name) const {
        std::vector<Tick> out;
        for (const Tick& t : ticks)
            if (t.timer == name) out.push_back(t);
        return out;
    }
};

TEST_F(Schedule, SlowTimersKeepTheirPaceOnTheWakeUpsOfTheFastOne) {
    run_until(3000);
    EXPECT_NEAR(of("fast").size(), 300u, 1);
    EXPECT_NEAR(of("blink").size(), 40u, 1);
    EXPECT_NEAR(of("readout").size(), 30u, 1);
    EXPECT_EQ(wakes, static_cast<int>(of("fast").size())); // nobody wakes the game alone
    std::vector<Tick> blinks = of("blink");
    for (std::size_t k = 0; k < blinks.size(); ++k)
        EXPECT_LE(std::abs(blinks[k].at - 75 * static_cast<int64_t>(k + 1)), 15) << k;
    std::map<int, int> per_wake;
    for (const Tick& t : ticks) ++per_wake[t.wake * 8 + (t.timer == "fast")];
    for (const auto& [key, n] : per_wake) EXPECT_EQ(n, 1) << "a timer ticked twice in a wake-up";
}

TEST_F(Schedule, AStartBeginsAWholeIntervalLaterAndAStopEndsTheTicks) {
    run_until(500);
    blink.stop();
    sync_at(500);
    run_until(1000);
    EXPECT_TRUE(of("blink").empty() || of("blink").back().at <= 500);
    blink.start();
    sync_at(1000);
    run_until(1300);
    ASSERT_FALSE(of("blink").empty());
    std::vector<Tick> after;
    for (const Tick& t : of("blink"))
        if (t.at > 1000) after.push_back(t);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_NEAR(after.front().at, 1075, 15);
}

TEST_F(Schedule, MissedTicksAreNotMadeUp) {
    run_until(100);
    std::size_t before = ticks.size();
    wake_at(900);                         // the desktop was busy elsewhere
    EXPECT_EQ(ticks.size() - before, 3u); // one each
    EXPECT_GT(s.next_wake(now_), 905);
    run_until(1000);
    int since = 0;
    for (const Tick& t : of("fast")) since += t.at > 900;
    EXPECT_NEAR(since, 9, 1); // at its own pace again
}

TEST_F(Schedule, AHandlerStoppingATimerDueInTheSameWakeUpStopsItsTick) {
    also = [&](Timer& t) {
        if (t.name == "fast") blink.stop(); // no sync yet: the schedule still thinks it runs
    };
    run_until(200);
    EXPECT_TRUE(of("blink").empty());
    EXPECT_FALSE(of("fast").empty());
}

TEST_F(Schedule, NothingRunningNeedsNoWakeUp) {
    for (Timer* t : {&fast, &blink, &readout}) t->stop();
    sync_at(0);
    EXPECT_EQ(s.next_wake(now_), -1);
    fast.start();
    now_ = 40;
    s.sync(40, /*stopped_all=*/true);
    EXPECT_EQ(s.next_wake(now_), -1);
}

TEST_F(Schedule, AnIdleTimerWakesNobodyAndTicksOnItsPhaseOnceItHasWork) {
    bool asleep = true;
    fast.idle = [&] { return asleep; };
    run_until(3000);
    EXPECT_TRUE(of("fast").empty());
    EXPECT_NEAR(of("blink").size(), 40u, 1);
    EXPECT_LE(wakes, 70); // the slow ones alone, not 300

    asleep = false; // a handler gave it work
    int64_t next = s.next_wake(now_);
    EXPECT_GT(next, now_);
    EXPECT_LE(next, now_ + 12);
    run_until(3200);
    std::vector<Tick> woke = of("fast");
    ASSERT_GE(woke.size(), 15u);
    for (const Tick& t : woke) EXPECT_EQ(t.at % 10, 2) << "off its phase at " << t.at;
}

// Hurried, a show's timer ticks SPEED times at each of its ticks; the play's timers keep real
// time, and letting go brings the show back to its own pace.
TEST_F(Schedule, AHurriedShowTicksFasterAndThePlaysTimersKeepRealTime) {
    show.start();
    sync_at(0);
    s.hurry(10);
    run_until(1000);
    EXPECT_NEAR(of("show").size(), 1000u, 10);
    EXPECT_NEAR(of("fast").size(), 100u, 1);
    EXPECT_NEAR(of("readout").size(), 10u, 1);
    EXPECT_EQ(wakes, static_cast<int>(of("fast").size())); // no extra wake-ups for it

    s.hurry(1);
    const std::size_t before = of("show").size();
    run_until(2000);
    EXPECT_NEAR(of("show").size() - before, 100u, 1);
}

// The opening's last line stops its timer: the rest of that burst does not tick.
TEST_F(Schedule, AShowStoppedByItsOwnTickEndsItsBurst) {
    show.start();
    sync_at(0);
    s.hurry(10);
    also = [&](Timer& t) {
        if (t.name == "show" && of("show").size() == 13) show.stop();
    };
    run_until(200);
    EXPECT_EQ(of("show").size(), 13u);
    EXPECT_EQ(of("show").back().wake, of("show").front().wake + 1);
}

// The opening's and the ending's scroll and the story's steps hurry; play time counts real time
// and the refresh keeps its pace.
TEST(ShowTimers, AreTheScrollsAndTheStoryNeverPlayTimeNorTheRefresh) {
    test::GameFixture fx;
    const Game& g = *fx.game;
    const std::vector<const Timer*> shows = show_timers(g);
    auto hurries = [&](const Timer* t) {
        return std::find(shows.begin(), shows.end(), t) != shows.end();
    };
    for (const char* name : {"Timer6", "Timer8"}) EXPECT_TRUE(hurries(g.form.find_timer(name)));
    EXPECT_TRUE(hurries(g.form2.find_timer("Timer1")));
    for (const char* name : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5", "Timer7"})
        EXPECT_FALSE(hurries(g.form.find_timer(name))) << name;
}

} // namespace
} // namespace verusora
