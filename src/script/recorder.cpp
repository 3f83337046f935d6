/*
 * Turns the inputs a game serves into script lines, holding plain timer ticks back so that repeats
 * fit on one line. begin comes first and writes the header; after it, served either stores a tick
 * or writes the held ticks, the pending answers and the input, in that order. One more flush is
 * needed at the end, or the last ticks are missing from the script.
 */
#include "script/recorder.h"

#include "script/output.h"

#include <algorithm>
#include <cstdio>

namespace verusora::script {
namespace {

// An idle game would otherwise grow the list without end. A longer run is merely split: 5000 ticks
// of one timer become a line of 4096 and a line of 904.
constexpr std::size_t most_ticks_held = 4096;
constexpr std::size_t longest_pattern = 8;

const char* verb(Served s) {
    switch (s) {
    case Served::click:
        return "click";
    case Served::move:
        return "move";
    case Served::down:
        return "down";
    case Served::up:
        return "up";
    case Served::select:
        return "select";
    case Served::type:
        return "type";
    case Served::slide:
        return "slide";
    case Served::tick:
        return "tick";
    case Served::close:
        return "close";
    }
    return "";
}

// A timer or control not found in form2's lists counts as the main window's.
bool in_story_window(const Game& g, const ServedInput& s) {
    if (s.window) return s.window == &g.form2;
    const auto& timers = g.form2.timers;
    const auto& controls = g.form2.controls;
    if (s.timer) return std::find(timers.begin(), timers.end(), s.timer) != timers.end();
    return std::find(controls.begin(), controls.end(), s.control) != controls.end();
}

// How often the pattern of `period` ticks at `from` repeats in a row.
std::size_t repeats(const std::vector<uint16_t>& t, std::size_t from, std::size_t period) {
    auto at = [&t](std::size_t i) { return t.begin() + static_cast<std::ptrdiff_t>(i); };
    // The pattern itself is the first round and an incomplete last round does not count: A B A B A
    // with period 2 gives 2.
    std::size_t r = 1;
    while (from + (r + 1) * period <= t.size() &&
           std::equal(at(from), at(from + period), at(from + r * period)))
        ++r;
    return r;
}

} // namespace

std::vector<std::string> tick_lines(const std::vector<uint16_t>& ticks,
                                    const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < ticks.size()) {
        std::size_t best_period = 1, best_repeats = repeats(ticks, i, 1);
        for (std::size_t p = 2; p <= longest_pattern && i + 2 * p <= ticks.size(); ++p) {
            std::size_t r = repeats(ticks, i, p);
            // The pattern covering the most ticks wins, and on a tie the shorter period: A A A A
            // stays `tick A 4`, while A B A B A gives `ticks 2 A B` and then `tick A`. A pattern
            // seen once folds nothing, hence the demand for two rounds.
            if (r >= 2 && p * r > best_period * best_repeats) best_period = p, best_repeats = r;
        }
        if (best_period == 1) {
            lines.push_back("tick " + names[ticks[i]] +
                            (best_repeats > 1 ? " " + std::to_string(best_repeats) : ""));
        } else {
            std::string l = "ticks " + std::to_string(best_repeats);
            for (std::size_t k = 0; k < best_period; ++k) l += " " + names[ticks[i + k]];
            lines.push_back(l);
        }
        i += best_period * best_repeats;
    }
    return lines;
}

std::vector<std::string> tick_lines(const std::vector<std::string>& ticks) {
    std::vector<std::string> names;
    std::vector<uint16_t> index;
    for (const std::string& t : ticks) {
        auto at = std::find(names.begin(), names.end(), t);
        if (at == names.end()) at = names.insert(names.end(), t);
        index.push_back(static_cast<uint16_t>(at - names.begin()));
    }
    return tick_lines(index, names);
}

void Recorder::line(const std::string& text) {
    out_ << text << '\n';
}

void Recorder::begin(const RecordingHeader& h) {
    line("# A game as it was played, for verusora-script --replay.");
    line("# save " + h.save_file);
    line("# dump " + h.dump_file);
    for (const DataDigest& d : h.data) line("# data " + d.file + " " + d.hex);
    line("seed " + std::to_string(h.seed));
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", h.date.year, h.date.month, h.date.day);
    line(std::string("date ") + date);
    line("start");
    out_.flush();
}

std::string Recorder::name_of(const Game& g, const ServedInput& s) const {
    bool story = in_story_window(g, s);
    if (s.timer) return (story ? "form2." : "") + s.timer->name;
    if (s.control) return (story ? "form2." : "") + s.control->name;
    return story ? "form2" : "Form1";
}

void Recorder::served(const Game& g, const ServedInput& s) {
    // A tick may wait only while no answer is pending. One that raised a box is written at once by
    // the code below, directly after its answers.
    if (s.what == Served::tick && answers_.empty()) {
        auto known = std::find_if(timer_names_.begin(), timer_names_.end(),
                                  [&](const TimerName& n) { return n.first == s.timer; });
        // The name is built on a timer's first tick only. Entries are just added at the end, so
        // the indices already in ticks_ stay right.
        if (known == timer_names_.end())
            known = timer_names_.insert(timer_names_.end(), {s.timer, name_of(g, s)});
        ticks_.push_back(static_cast<uint16_t>(known - timer_names_.begin()));
        if (ticks_.size() >= most_ticks_held) flush();
        return;
    }
    std::string name = name_of(g, s);
    flush();
    for (bool yes : answers_) line(yes ? "answer yes" : "answer no");
    answers_.clear();
    std::string l = verb(s.what);
    switch (s.what) {
    case Served::close:
        // A bare `close` means the main window.
        if (name == "form2") l += " form2";
        break;
    case Served::select:
    case Served::slide:
        l += " " + name + " " + std::to_string(s.value);
        break;
    case Served::type:
        l += " " + name + " " + quote_text(s.text);
        break;
    default:
        l += " " + name;
        break;
    }
    line(l);
    // Flushed for each input, so that the lines up to here do not sit in the stream's buffer if
    // the program stops abruptly.
    out_.flush();
}

void Recorder::flush() {
    if (ticks_.empty()) return;
    std::vector<std::string> names;
    for (const auto& [timer, name] : timer_names_) names.push_back(name);
    for (const std::string& l : tick_lines(ticks_, names)) line(l);
    ticks_.clear();
}

} // namespace verusora::script
