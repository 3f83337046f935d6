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
    explicit Record(const std::filesystem::path& file) : file_(file) {
        if (!file.empty()) out_.open(file, std::ios::binary | std::ios::trunc);
    }
    // Why the record asked for is not being written; empty when it is (or none was asked).
    std::string problem() const {
        if (file_.empty() || out_.good()) return "";
        return "cannot write the record " + file_.string();
    }
    void line(const std::string& text) {
        if (out_.is_open()) out_ << text << '\n' << std::flush;
    }

  private:
    std::filesystem::path file_;
    std::ofstream out_;
};

// One soak: the actions it plays, the record it writes and the answers it gives.
class Soak {
  public:
    Soak(Driver& d, std::ostringstream& events, const SoakOptions& o, std::ostream& report)
        : d_(d), events_(events), o_(o), report_(report), rng_(o.seed), record_(o.record) {
        d.platform().answer_when_empty = [this](const std::string&) {
            bool yes = std::uniform_int_distribution<int>(0, 1)(rng_) == 1;
            answered_.push_back(yes);
            return yes;
        };
    }

    ~Soak() { d_.platform().answer_when_empty = nullptr; }
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    int run() {
        if (std::string problem = record_.problem(); !problem.empty()) {
            report_ << "fail: " << problem << "\n" << std::flush;
            return 2;
        }
        auto begin = std::chrono::steady_clock::now();
        if (!play(0, "seed " + std::to_string(o_.seed)) || !play(0, "start"))
            return failed(0, "start", "the game did not start");
        for (const std::string& line : o_.opening)
            if (!play(0, line)) return failed(0, line, "the action failed");
        if (o_.actions == 0 && check(0, "start")) return 1;
        for (int64_t k = 1; k <= o_.actions; ++k)
            if (int status = act(k)) return status;
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        report_ << "soak: " << o_.actions << " actions in " << seconds << " s, "
                << static_cast<int64_t>(static_cast<double>(o_.actions) / std::max(seconds, 1e-9))
                << " actions/s (seed " << o_.seed << ", " << restarts_
                << " restarts after a close)\n"
                << std::flush;
        return 0;
    }

  private:
    int failed(int64_t k, const std::string& line, const std::string& why) {
        report_ << "fail: action " << k << ": " << line << ": " << why << "\n"
                << events_.str() << std::flush;
        return 1;
    }

    bool play(int64_t k, const std::string& line) {
        answered_.clear();
        events_.str("");
        // Nothing reads the messages of earlier actions: a long soak holds only the last.
        d_.platform().forget_messages_before(d_.platform().message_count());
        bool held = false;
        try {
            held = d_.run_line(line, static_cast<int>(k));
        } catch (const script_error& e) {
            events_ << "the soak wrote a line that does not parse: " << e.what() << '\n';
        }
        for (bool yes : answered_) record_.line(yes ? "answer yes" : "answer no");
        record_.line(line);
        return held;
    }

    // The status refresh brings the state into the ranges the game keeps. On the title (after a
    // refused save, say) nothing can be saved, so the record is not checked.
    int check(int64_t k, const std::string& line) {
        if (!play(k, "tick " + d_.game().form.refresh_timer.name))
            return failed(k, line, "the status refresh failed");
        if (!wants_save(d_.game())) return 0;
        std::string problem = saved_record_problem(d_.game().state);
        return problem.empty() ? 0 : failed(k, line, problem);
    }

    // Action k: a random legal one, checked after it where the options say so.
    int act(int64_t k) {
        if (d_.game().closed) {
            // A replay script cannot go on after a close; the record ends its part here.
            record_.line("# closed: the soak starts the game again");
            d_.restart(o_.seed + static_cast<uint64_t>(k));
            ++restarts_;
        }
        std::string line =
            choose(available_actions(d_.game()), rng_).line(rng_, o_.longest_wait_ms);
        if (!play(k, line)) return failed(k, line, "the action failed");
        bool last = k == o_.actions;
        if (!d_.game().closed && (o_.check_each || last)) return check(k, line);
        return 0;
    }

    Driver& d_;
    std::ostringstream& events_;
    const SoakOptions& o_;
    std::ostream& report_;
    std::mt19937_64 rng_;
    std::vector<bool> answered_;
    Record record_;
    int64_t restarts_ = 0;
};

} // namespace

int run_soak(Driver& d, std::ostringstream& events, const SoakOptions& o, std::ostream& report) {
    return Soak(d, events, o, report).run();
}

} // namespace verusora::script
