#pragma once
// The scenario driver: the real game on the headless platform, played by a script.

#include "script/headless_platform.h"
#include "script/timer_clock.h"
#include "shell/game.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace verusora::script {

// Writes a picture of the main window; false when it could not.
using ShotHook = std::function<bool(Game&, const std::filesystem::path&)>;

struct Options {
    std::filesystem::path game_dir;
    std::filesystem::path data_dir;  // empty: the save and report in the game folder
    std::filesystem::path shots_dir; // empty: `shot` does nothing
    ShotHook shot_hook;              // set by a build that has a view
    int fast_speed = 0;              // the desktop's fast-forward held throughout; 0: not held
    bool replaying = false;          // playing a recording: inputs are served as recorded
};

// A line that ran and did not hold, or could not be done; ends the script with status 1.
struct line_failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver;

// When a command may run.
enum class When {
    before_start, // set-up
    acting,       // after start, while the window is open
    checking,     // after start, also once the window has closed
    while_open,   // before or after start, while the window is open
    anytime,
};

struct Step {
    int line = 0;
    std::string verb;
    When when = When::acting;
    bool reads_said = false; // reads the messages after the `expect said` cursor
    std::function<void(Driver&)> run;
};

class Driver {
  public:
    // `out` receives the event and failure lines; `log` the parse errors and dumps.
    Driver(Options options, std::ostream& out, std::ostream& log);

    // Parses the whole script, then runs it. Returns the exit status: 0 all held, 1 a line
    // failed, 2 the script does not parse.
    int run(std::string_view script);
    // The same from a stream: one that can seek is read twice, so that a long script is never
    // held whole; another (a pipe) is held.
    int run(std::istream& script);
    // Reads and runs one line at a time, each as soon as it is read; after each line prints
    // `ok`, its `fail:` line or `error: line N: ...` and goes on. The status at the end of the
    // input: 2 when a line did not parse, 1 when one failed, 0 otherwise.
    int run_interactive(std::istream& in);
    // Runs one parsed step; prints its failure and returns false when it did not hold.
    bool run_step(const Step& s);
    // Parses and runs one line against the game as it is now; false when it failed.
    bool run_line(std::string_view line, int number);
    // Queued answers or forced values nobody used: prints the failure and returns true.
    bool leftovers_fail();
    // A new game in the same folder, started: what a player does after closing the window.
    void restart(uint64_t seed);
    bool started() const { return started_; }

    Game& game() { return *game_; }
    HeadlessPlatform& platform() { return platform_; }
    const Options& options() const { return options_; }
    std::ostream& log() { return log_; }
    std::ostream& out() { return out_; }
    int current_line() const { return current_line_; }

    void start();
    void idle(int64_t ms) { timers_->idle(ms); }
    int64_t clock() const { return platform_.now_ms() - start_ms_; }
    // What the desktop's waits would have lasted since `start`, under the hurry held.
    int64_t real_clock() const { return platform_.real_ms() - start_real_ms_; }
    void force_random(const std::vector<int32_t>& values);
    // The `expect said` cursor: the index of the first message not yet matched.
    std::size_t said_cursor = 0;

  private:
    // Reads the script once through `each`.
    using Pass = std::function<void(const std::function<bool(Step&)>& each)>;
    int run_passes(const Pass& pass);
    bool allowed(const Step& s, std::string& why) const;
    void fail(int line, const std::string& what);

    Options options_;
    std::ostream& out_;
    std::ostream& log_;
    HeadlessPlatform platform_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<TimerClock> timers_;
    bool started_ = false;
    int64_t start_ms_ = 0, start_real_ms_ = 0;
    int current_line_ = 0;
    struct Forced {
        int32_t value;
        int line;
    };
    std::vector<Forced> forced_; // every value queued, in order
};

} // namespace verusora::script
