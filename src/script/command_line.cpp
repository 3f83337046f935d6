#include "script/command_line.h"

#include "script/args.h"
#include "script/driver.h"
#include "script/replay.h"
#include "script/soak.h"
#include "state/game_files.h"

#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

namespace {

constexpr const char* help_text =
    R"(usage: verusora-script [--game-dir DIR] [--data-dir DIR] [--shots DIR] [--fast] [SCRIPT]
       verusora-script [--game-dir DIR] [--data-dir DIR] [--shots DIR] [--fast] --interactive
       verusora-script [--game-dir DIR] [--data-dir DIR] --soak N [--seed S] [--record FILE]
       verusora-script [--game-dir DIR] --replay RECORDING

  SCRIPT          a scenario script; standard input when absent
  --game-dir DIR  the game folder (dat/ and cg/); default: the folder of this program
                  (for node: the current folder)
  --data-dir DIR  the save and score report in DIR (seeded from the game folder's dat/10.wav)
                  instead of the game folder
  --shots DIR     where `shot NAME` writes NAME.png
  --fast          hold the desktop's fast-forward (10x) from start to finish; the script
                  command `fast on [SPEED]` / `fast off` does it for a stretch. The rules'
                  clock runs as ever: only `expect real_clock MS` sees the shortened waits.
  --interactive   reads standard input one line at a time and runs each line at once; after
                  each line prints `ok`, its `fail: line N: ...` or `error: line N: ...` and
                  goes on. `actions` lists what a player can do now, one `action: ...` a line.
                  Exit status 2 if a line did not parse, 1 if one failed, else 0.
  --soak N        starts the game from its save and plays N random legal actions
                  (visible, enabled controls, waits, rarely a close; boxes answered at random),
                  each followed by a status refresh and the check that the record the game
                  would save loads again within every field's range. Prints
                  `soak: N actions in T s, R actions/s`; exit status 1 at the first failure.
  --seed S        the soak's seed (default 1): the same seed plays the same game
  --record FILE   the soak writes every line it plays to FILE, a script that replays it
  --replay RECORDING  plays a recorded game back on a scratch copy of the game folder
                  with the recorded save, refusing data that differ, and compares its end
                  with the recorded state
  --help, -h      this text

Besides the commands of the script language, a recorded game uses:
  select NAME I        row I of the list becomes the selection and its click handler
                       runs (as the keys move it: no mouse button down or up)
  ticks COUNT NAME...  the timers' handlers in that order, COUNT times
  close form2          the story window's close box
)";

int usage(const std::string& why) {
    std::cerr << "verusora-script: " << why << "\n" << help_text;
    return 2;
}

} // namespace

namespace verusora::script {

std::filesystem::path own_folder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

namespace {

struct Choice {
    Options options;
    std::string script_file, recording;
    bool help = false, interactive = false, soak = false, seeded = false;
    SoakOptions soak_options;
};

// The arguments over the defaults; a syntax_error for one that does not fit.
Choice parse_arguments(int argc, char** argv, Options defaults) {
    Choice c;
    c.options = std::move(defaults);
    for (int i = 1; i < argc && !c.help; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 == argc) throw syntax_error(a + " needs " + what);
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--fast") {
            c.options.fast_speed = verusora::fast_speed_max;
        } else if (a == "--game-dir") {
            c.options.game_dir = value("a folder");
        } else if (a == "--data-dir") {
            c.options.data_dir = value("a folder");
        } else if (a == "--shots") {
            c.options.shots_dir = value("a folder");
        } else if (a == "--replay") {
            c.recording = value("a recording");
        } else if (a == "--interactive") {
            c.interactive = true;
        } else if (a == "--soak") {
            c.soak = true;
            c.soak_options.actions =
                parse_integer(value("a count"), "--soak", 0, std::numeric_limits<int64_t>::max());
        } else if (a == "--seed") {
            c.seeded = true;
            c.soak_options.seed = static_cast<uint64_t>(
                parse_integer(value("a number"), "--seed", 0, std::numeric_limits<int64_t>::max()));
        } else if (a == "--record") {
            c.soak_options.record = value("a file");
        } else if (a.starts_with("--") || !c.script_file.empty()) {
            throw syntax_error("unexpected argument " + a);
        } else {
            c.script_file = a;
        }
    }
    if (c.interactive + c.soak + !c.script_file.empty() + !c.recording.empty() > 1)
        throw syntax_error("a SCRIPT, --interactive, --soak and --replay exclude each other");
    if ((c.seeded || !c.soak_options.record.empty()) && !c.soak)
        throw syntax_error("--seed and --record go with --soak");
    return c;
}

} // namespace

int run_command_line(int argc, char** argv, Options defaults) {
    Choice c;
    try {
        c = parse_arguments(argc, argv, std::move(defaults));
    } catch (const syntax_error& e) {
        return usage(e.what());
    }
    if (c.help) {
        std::cout << help_text;
        return 0;
    }
    if (!c.recording.empty()) {
        if (!c.script_file.empty()) return usage("a replay takes no script");
        if (!c.options.data_dir.empty())
            return usage("a replay plays on a scratch folder of its own");
        return replay(c.recording, std::move(c.options), std::cout, std::cerr);
    }
    if (c.soak) {
        // The game's own lines are kept only for the action being played, for a failure report.
        std::ostringstream events;
        Driver driver(std::move(c.options), events, std::cerr);
        return run_soak(driver, events, c.soak_options, std::cout);
    }
    Driver driver(std::move(c.options), std::cout, std::cerr);
    if (c.interactive) return driver.run_interactive(std::cin);
    if (c.script_file.empty()) return driver.run(std::cin);
    std::ifstream in(c.script_file, std::ios::binary);
    if (!in) return usage("cannot read " + c.script_file);
    return driver.run(in);
}

} // namespace verusora::script
