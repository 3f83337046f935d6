#include "script/soak.h"

#include "script/actions.h"
#include "script/script.h"
#include "script/soak_check.h"
#include "shell/close.h"

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

namespace verusora::script {
namespace {

// A wait in one pick of four keeps the timers (walking, typing, the clock) running; closing is
// rare, since it ends the session (the soak then starts the game again from its save).
const Action& choose(const std::vector<Action>& actions, std::mt19937_64& rng) {
    auto roll = std::uniform_int_distribution<int>(0, 3999)(rng);
    const Action* wait = nullptr;
    const Action* close = nullptr;
    std::vector<const Action*> controls;
    for (const Action& a : actions) {
        if (a.verb == "wait")
            wait = &a;
        else if (a.verb == "close")
            close = &a;
        else
            controls.push_back(&a);
    }
    if (close && roll == 0) return *close;
    if (wait && (roll < 1000 || controls.empty())) return *wait;
    return *controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(rng)];
}

class Record {
  public:
    explicit Record(const std::filesystem::path& file) {
        if (!file.empty()) out_.open(file, std::ios::binary | std::ios::trunc);
    }
    void line(const std::string& text) {
        if (out_.is_open()) out_ << text << '\n' << std::flush;
    }

  private:
    std::ofstream out_;
};

} // namespace

int run_soak(Driver& d, std::ostringstream& events, const SoakOptions& o, std::ostream& report) {
    std::mt19937_64 rng(o.seed);
    std::vector<bool> answered;
    d.platform().answer_when_empty = [&](const std::string&) {
        bool yes = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
        answered.push_back(yes);
        return yes;
    };
    Record record(o.record);
    auto failed = [&](int64_t k, const std::string& line, const std::string& why) {
        report << "fail: action " << k << ": " << line << ": " << why << "\n"
               << events.str() << std::flush;
        return 1;
    };
    auto play = [&](int64_t k, const std::string& line) {
        answered.clear();
        events.str("");
        // Nothing reads the messages of earlier actions: a long soak holds only the last.
        d.platform().forget_messages_before(d.platform().message_count());
        bool held = false;
        try {
            held = d.run_line(line, static_cast<int>(k));
        } catch (const script_error& e) {
            events << "the soak wrote a line that does not parse: " << e.what() << '\n';
        }
        for (bool yes : answered) record.line(yes ? "answer yes" : "answer no");
        record.line(line);
        return held;
    };

    auto begin = std::chrono::steady_clock::now();
    if (!play(0, "seed " + std::to_string(o.seed)) || !play(0, "start"))
        return failed(0, "start", "the game did not start");
    for (const std::string& line : o.opening)
        if (!play(0, line)) return failed(0, line, "the action failed");
    // The refresh (Timer2's handler) brings the state into the ranges the game keeps. On the
    // title (after a refused save, say) nothing can be saved, so the record is not checked.
    auto check = [&](int64_t k, const std::string& line) {
        if (!play(k, "tick Timer2")) return failed(k, line, "the status refresh failed");
        if (!wants_save(d.game())) return 0;
        std::string problem = saved_record_problem(d.game().state);
        return problem.empty() ? 0 : failed(k, line, problem);
    };
    if (o.actions == 0 && check(0, "start")) return 1;
    int64_t restarts = 0;
    for (int64_t k = 1; k <= o.actions; ++k) {
        if (d.game().closed) {
            // A replay script cannot go on after a close; the record ends its part here.
            record.line("# closed: the soak starts the game again");
            d.restart(o.seed + static_cast<uint64_t>(k));
            ++restarts;
        }
        std::string line = choose(available_actions(d.game()), rng).line(rng, o.longest_wait_ms);
        if (!play(k, line)) return failed(k, line, "the action failed");
        bool last = k == o.actions;
        if (!d.game().closed && (o.check_each || last) && check(k, line)) return 1;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    report << "soak: " << o.actions << " actions in " << seconds << " s, "
           << static_cast<int64_t>(o.actions / std::max(seconds, 1e-9)) << " actions/s (seed "
           << o.seed << ", " << restarts << " restarts after a close)\n"
           << std::flush;
    return 0;
}

} // namespace verusora::script
