// The game's lifetime and time: seed, date, start, wait, tick, close.
#include "script/commands.h"
#include "script/names.h"
#include "shell/events.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace verusora::script {
namespace {

// Accepts exactly ten characters, with every failure reported as the same message naming the whole
// text.
Date parse_date(const std::string& s) {
    auto bad = [&] { return syntax_error("date: " + s + " is not a date YYYY-MM-DD"); };
    // The length test runs first, so the indexing here and the substr calls below stay inside the
    // string.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') throw bad();
    Date d;
    try {
        d.year = static_cast<int>(parse_integer(s.substr(0, 4), "year", 1, 9999));
        d.month = static_cast<int>(parse_integer(s.substr(5, 2), "month", 1, 12));
        d.day = static_cast<int>(parse_integer(s.substr(8, 2), "day", 1, 31));
    } catch (const syntax_error&) {
        throw bad();
    }
    // February has 29 here, so the table alone lets the 29th through and the leap test below
    // decides on it.
    static constexpr int days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    // 2023-04-31 fails on the table (31 > 30). 1900-02-29 passes the table but fails as no leap
    // year: 1900 divides by 100 and not by 400. 2000-02-29 is accepted.
    if (d.day > days[d.month - 1] || (d.month == 2 && d.day == 29 && !leap)) throw bad();
    return d;
}

Step seed_random(Args& args, Game&, std::string_view) {
    // The lower bound of 0 keeps the cast to unsigned from changing the value.
    auto n = static_cast<uint64_t>(args.integer("N", 0, std::numeric_limits<int64_t>::max()));
    Step s;
    s.when = When::before_start;
    s.run = [n](Driver& d) { d.game().random.seed(n); };
    return s;
}

Step set_date(Args& args, Game&, std::string_view) {
    // Parsed while the script is read, so a bad date is a syntax error and not a failure of the
    // running step.
    Date day = parse_date(args.word("YYYY-MM-DD"));
    Step s;
    s.when = When::before_start;
    s.run = [day](Driver& d) { d.platform().set_today(day); };
    return s;
}

Step start_game(Args&, Game&, std::string_view) {
    Step s;
    s.when = When::before_start;
    s.run = [](Driver& d) { d.start(); };
    return s;
}

Step idle(Args& args, Game&, std::string_view) {
    int64_t ms = args.integer("MS", 0, std::numeric_limits<int32_t>::max());
    Step s;
    s.run = [ms](Driver& d) { d.idle(ms); };
    return s;
}

Step tick_timer(Args& args, Game& g, std::string_view) {
    std::string name = args.word("timer");
    // The step keeps this pointer into g, so it must run while that timer still exists. An
    // unresolved name has to show up here, at reading time.
    Timer* t = &find_timer(g, name);
    // COUNT may be left out and is then 1; a COUNT of 0 gives a step that does nothing.
    int64_t count = args.more() ? args.integer("COUNT", 0, 100000000) : 1;
    Step s;
    s.run = [t, count, name](Driver& d) {
        // Ticks follow one another directly, with no virtual time advanced by this loop. The first
        // dropped tick ends the step, and its number counts from 1.
        for (int64_t i = 0; i < count; ++i)
            if (!tick(d.game(), *t))
                throw line_failure("tick " + name + ": tick " + std::to_string(i + 1) +
                                   " was dropped");
    };
    return s;
}

// The desktop's fast-forward held (on) or let go (off); SPEED 2..10, default 10.
Step hold_fast(Args& args, Game&, std::string_view) {
    std::string mode = args.word("on|off");
    if (mode != "on" && mode != "off") throw syntax_error("fast: on or off, not " + mode);
    // `fast on 4` stores 4; a bare `fast on` and `fast off` both store fast_speed_max, so a speed
    // set earlier does not outlast either.
    int speed = mode == "on" && args.more()
                    ? static_cast<int>(args.integer("SPEED", fast_speed_min, fast_speed_max))
                    : fast_speed_max;
    Step s;
    s.when = When::anytime;
    s.run = [mode, speed](Driver& d) {
        d.platform().fast.held = mode == "on";
        d.platform().fast.speed = speed;
    };
    return s;
}

// Fires the named timers in the order given, COUNT rounds over: with count 2 and timers A and B
// the order is A, B, A, B. A name given twice fires twice a round.
Step tick_pattern(Args& args, Game& g, std::string_view) {
    int64_t count = args.integer("COUNT", 0, 100000000);
    std::vector<std::pair<Timer*, std::string>> pattern;
    while (args.more()) {
        std::string name = args.word("timer");
        pattern.emplace_back(&find_timer(g, name), name);
    }
    if (pattern.empty()) throw syntax_error("ticks: COUNT and at least one timer");
    Step s;
    s.run = [count, pattern](Driver& d) {
        // If B is dropped the second time in that example, the message names B and round 2, and
        // later ticks are not tried.
        for (int64_t i = 0; i < count; ++i)
            for (const auto& [t, name] : pattern)
                if (!tick(d.game(), *t))
                    throw line_failure("ticks: " + name + " was dropped in round " +
                                       std::to_string(i + 1));
    };
    return s;
}

// `close form2`: the story window's close box, which closes the main window too.
Step close_window(Args& args, Game&, std::string_view) {
    bool story = args.more();
    // The word is read only when one is there, since && stops at a bare `close`.
    if (story && args.word("form2") != "form2") throw syntax_error("close: only form2 may follow");
    Step s;
    s.run = [story](Driver& d) { story ? request_close_story(d.game()) : request_close(d.game()); };
    return s;
}

constexpr Command commands[] = {
    {"seed", "N", seed_random},
    {"date", "YYYY-MM-DD", set_date},
    {"start", "", start_game},
    {"wait", "MS", idle},
    {"tick", "NAME [COUNT]", tick_timer},
    {"fast", "on [SPEED] | off", hold_fast},
    {"ticks", "COUNT NAME...", tick_pattern},
    {"close", "[form2]", close_window},
};

} // namespace

std::span<const Command> setup_commands() {
    return commands;
}

} // namespace verusora::script
