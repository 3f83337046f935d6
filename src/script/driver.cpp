/*
 * Runs parsed steps against a real game on the headless platform. Whole scripts go through
 * run_passes, which reads the text twice: once for syntax, once to run it; interactive input goes
 * line by line through run_line. Both end in run_step, which checks whether the step may run now,
 * turns exceptions into `fail:` lines and records the current line for values forced meanwhile. At
 * the end, leftovers_fail makes unused answers or forced values a failure.
 */
#include "script/driver.h"

#include "game/game.h"
#include "script/script.h"
#include "shell/start_up.h"
#include "state/game_files.h"
#include "state/random.h"

#include <algorithm>
#include <sstream>

namespace verusora::script {

// The parameter is moved from in the first initializer, so the later ones read options_. The
// platform comes before the game, and the game before the timers, because each is built on the one
// before.
Driver::Driver(Options options, std::ostream& out, std::ostream& log)
    : options_(std::move(options)), out_(out), log_(log), platform_(out),
      game_(std::make_unique<Game>(platform_, options_.game_dir, 1)),
      timers_(std::make_unique<TimerClock>(*game_, platform_)) {
    bind_game(*game_);
    // The hook looks timers_ up at each call, so it keeps working after restart has put another
    // clock there.
    platform_.before_sleep = [this] { timers_->notice_starts(); };
    if (options_.fast_speed > 0) platform_.fast = {options_.fast_speed, false, true};
    game_->data_dir = options_.data_dir;
}

void Driver::start() {
    started_ = true;
    // Both clocks are read before start_up, so waits during the start count towards clock() and
    // real_clock().
    start_ms_ = platform_.now_ms();
    start_real_ms_ = platform_.real_ms();
    timers_->begin();
    // A data folder starts from the shipped record, as the desktop game's does.
    if (!game_->data_dir.empty()) seed_save(game_->files());
    start_up(*game_);
}

// forced_ mirrors the game's queue and adds the line that asked for each value. Values forced past
// this method would break the count in leftovers_fail.
void Driver::force_random(const std::vector<int32_t>& values) {
    for (int32_t v : values) {
        game_->random.force(v);
        forced_.push_back({v, current_line_});
    }
}

// why must come in empty, since the result is judged by whether a reason was written. A game that
// has not started is reported ahead of a closed window.
bool Driver::allowed(const Step& s, std::string& why) const {
    bool closed = game_->closed;
    switch (s.when) {
    case When::before_start:
        if (started_) why = s.verb + ": only before start";
        break;
    case When::acting:
        if (!started_)
            why = s.verb + ": the game has not started (start first)";
        else if (closed)
            why = s.verb + ": the window has closed, only checks may follow";
        break;
    case When::checking:
        if (!started_) why = s.verb + ": the game has not started (start first)";
        break;
    case When::while_open:
        if (closed) why = s.verb + ": the window has closed, only checks may follow";
        break;
    case When::anytime:
        break;
    }
    return why.empty();
}

void Driver::fail(int line, const std::string& what) {
    out_ << "fail: line " << line << ": " << what << '\n' << std::flush;
}

// Queued answers and forced values nobody used mean the script did not go where it meant.
bool Driver::leftovers_fail() {
    const auto& answers = platform_.answers();
    if (!answers.empty()) {
        std::string list;
        for (const auto& a : answers) list += a.yes ? " yes" : " no";
        fail(answers.front().line,
             std::to_string(answers.size()) + " queued answer(s) left unused:" + list);
        return true;
    }
    std::size_t left = game_->random.forced_left();
    if (left > 0) {
        // Values are used from the front, so the unused ones are the tail: with 5 forced and 2
        // left, first is 3, entries 3 and 4 are listed and the line of entry 3 is blamed.
        std::size_t first = forced_.size() - left;
        std::string list;
        for (std::size_t i = first; i < forced_.size(); ++i)
            list += " " + std::to_string(forced_[i].value);
        fail(forced_[first].line,
             std::to_string(left) + " forced random value(s) left unused:" + list);
        return true;
    }
    return false;
}

// Runs one step; false when it failed (and said so).
bool Driver::run_step(const Step& s) {
    // Set before the step runs, because force_random stamps its values with it.
    current_line_ = s.line;
    std::string why;
    if (!allowed(s, why)) {
        fail(s.line, why);
        return false;
    }
    // The handler for std::exception has to stay last: line_failure is a std::runtime_error and
    // would otherwise be reported as thrown by the game.
    try {
        s.run(*this);
    } catch (const line_failure& e) {
        fail(s.line, e.what());
        return false;
    } catch (const unanswered_box& e) {
        fail(s.line, s.verb + ": " + e.what());
        return false;
    } catch (const forced_random_error& e) {
        fail(s.line, s.verb + ": " + e.what());
        return false;
    } catch (const std::exception& e) {
        fail(s.line, s.verb + ": the game threw: " + e.what());
        return false;
    }
    timers_->notice_starts();
    return true;
}

int Driver::run(std::string_view script) {
    return run_passes([&](const auto& each) { parse_steps(script, *game_, each); });
}

int Driver::run(std::istream& script) {
    // A pipe cannot be read twice: its text is held. A file is read as the script runs.
    if (!(script.seekg(0, std::ios::end) && script.seekg(0))) {
        script.clear();
        std::ostringstream text;
        text << script.rdbuf();
        // The text is parsed twice through a view, so it must live until run returns.
        const std::string held = text.str();
        return run(std::string_view(held));
    }
    return run_passes([&](const auto& each) {
        // Reading to the end can leave the fail bit set, and seekg does not move a failed stream;
        // without this the second pass could find nothing to read.
        script.clear();
        script.seekg(0);
        parse_steps(script, *game_, each);
    });
}

// A syntax error on the last line therefore stops the script before its first step has run. The
// value each callback returns tells the pass whether to go on.
int Driver::run_passes(const Pass& pass) {
    // Read it all once, for its syntax and for the last line that reads old messages.
    int last_said = 0;
    try {
        pass([&](Step& s) {
            if (s.reads_said) last_said = s.line;
            return true;
        });
    } catch (const script_error& e) {
        log_ << "verusora-script: line " << e.line << ": " << e.what() << '\n';
        return 2;
    }
    bool held = true;
    pass([&](Step& s) {
        held = run_step(s);
        // Messages no step left can read are let go.
        platform_.forget_messages_before(s.line < last_said ? said_cursor
                                                            : platform_.message_count());
        return held;
    });
    if (!held) return 1;
    return leftovers_fail() ? 1 : 0;
}

bool Driver::run_line(std::string_view line, int number) {
    // The whole line is parsed before its first step runs, so a line with an error changes nothing
    // through its steps. One that yields no steps counts as held.
    std::vector<Step> steps = parse_script(line, *game_);
    for (Step& s : steps) {
        s.line = number;
        if (!run_step(s)) return false;
    }
    return true;
}

// The status only rises: a failed line, a parse error and another failed line give 1, 2, 2.
// Replies are flushed at once so that a program at the other end of a pipe can wait for them.
int Driver::run_interactive(std::istream& in) {
    int status = 0;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            if (run_line(line, number)) {
                out_ << "ok\n" << std::flush;
            } else {
                status = std::max(status, 1);
            }
        } catch (const script_error& e) {
            out_ << "error: line " << number << ": " << e.what() << '\n' << std::flush;
            status = 2;
        }
    }
    if (leftovers_fail()) status = std::max(status, 1);
    return status;
}

// The clock refers to the game, so it goes before the game is replaced. forced_ is emptied because
// its entries belong to the old game's queue, and leftovers_fail would otherwise count from the
// wrong place.
void Driver::restart(uint64_t seed) {
    timers_.reset();
    game_ = std::make_unique<Game>(platform_, options_.game_dir, seed);
    bind_game(*game_);
    timers_ = std::make_unique<TimerClock>(*game_, platform_);
    forced_.clear();
    started_ = false;
    start();
}

} // namespace verusora::script
