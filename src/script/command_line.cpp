/*
 * Turns the arguments into one of four modes: a script, line-by-line input, a soak or a replay.
 * run_command_line lays the arguments over the caller's defaults; read_arguments finds each option
 * in a table whose rows write into a CommandLine, then checks that the combination makes sense;
 * play hands the finished options to replay or to a Driver. Arguments that cannot be taken travel
 * as syntax_error and end in usage with exit status 2; otherwise the status is that of the mode
 * that ran.
 */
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

// Returns the exit status so that a caller can write `return usage(...)`. The text goes to
// standard error, which keeps standard output for the game's own lines.
int usage(const std::string& why) {
    std::cerr << "verusora-script: " << why << "\n" << help_text;
    return 2;
}

using namespace verusora::script;

// An empty script_file or recording means that it was not given. soak and seeded need flags of
// their own because their values have defaults: `--seed 1` could not be told from no --seed by
// looking at the number.
struct CommandLine {
    Options options;
    std::string script_file, recording;
    bool help = false;
    bool interactive = false;
    bool soak = false, seeded = false;
    SoakOptions soak_options;
};

// One option: its name, what its value is (null: it takes none) and what it sets.
struct Option {
    std::string_view name;
    const char* value;
    // A plain function pointer, so the lambdas in the table can capture nothing and reach the
    // outcome only through c. For an option without a value the second argument is an empty
    // string.
    void (*apply)(CommandLine& c, const std::string& value);
};

// A new option needs a row here and its lines in help_text; the parsing loop takes both its value
// and its error message from the row.
const Option options_table[] = {
    {"--help", nullptr, [](CommandLine& c, const std::string&) { c.help = true; }},
    {"-h", nullptr, [](CommandLine& c, const std::string&) { c.help = true; }},
    {"--fast", nullptr,
     [](CommandLine& c, const std::string&) { c.options.fast_speed = verusora::fast_speed_max; }},
    {"--game-dir", "a folder",
     [](CommandLine& c, const std::string& v) { c.options.game_dir = v; }},
    {"--data-dir", "a folder",
     [](CommandLine& c, const std::string& v) { c.options.data_dir = v; }},
    {"--shots", "a folder", [](CommandLine& c, const std::string& v) { c.options.shots_dir = v; }},
    {"--replay", "a recording", [](CommandLine& c, const std::string& v) { c.recording = v; }},
    {"--interactive", nullptr, [](CommandLine& c, const std::string&) { c.interactive = true; }},
    {"--soak", "a count",
     [](CommandLine& c, const std::string& v) {
         c.soak = true;
         c.soak_options.actions =
             parse_integer(v, "--soak", 0, std::numeric_limits<int64_t>::max());
     }},
    {"--seed", "a number",
     [](CommandLine& c, const std::string& v) {
         c.seeded = true;
         // The range starts at 0, so the cast to unsigned changes no value.
         c.soak_options.seed = static_cast<uint64_t>(
             parse_integer(v, "--seed", 0, std::numeric_limits<int64_t>::max()));
     }},
    {"--record", "a file", [](CommandLine& c, const std::string& v) { c.soak_options.record = v; }},
};

// Reads the arguments in order, up to a --help; throws syntax_error for one it cannot take.
void read_arguments(CommandLine& c, int argc, char** argv) {
    // A --help ends the loop, so whatever follows it is not looked at: `--help --bogus` prints the
    // help, while `--bogus --help` is refused at its first argument.
    for (int i = 1; i < argc && !c.help; ++i) {
        std::string a = argv[i];
        const Option* o = nullptr;
        for (const Option& each : options_table)
            if (each.name == a) o = &each;
        if (o && o->value) {
            // An option that wants a value takes the next argument whatever it looks like, even
            // one that begins with `--`. As the last argument it has none: `--seed` alone gives
            // "--seed needs a number".
            if (i + 1 == argc) throw syntax_error(a + " needs " + o->value);
            o->apply(c, argv[++i]);
        } else if (o) {
            o->apply(c, "");
        } else if (a.starts_with("--") || !c.script_file.empty()) {
            // Only a double dash marks an unknown option, so `-x` would be taken as a script's
            // name. A second plain argument is refused because one script is already set.
            throw syntax_error("unexpected argument " + a);
        } else {
            c.script_file = a;
        }
    }
    // Help wins over the checks below: `--interactive --soak 5 --help` prints the text instead of
    // complaining about two modes.
    if (c.help) return;
    // Each term is 0 or 1, so the sum counts the modes asked for. `--soak 5 a.vs` gives 0 + 1 + 1
    // + 0 = 2 and is refused; a sum of 0 is fine and means a script from standard input.
    if (c.interactive + c.soak + !c.script_file.empty() + !c.recording.empty() > 1)
        throw syntax_error("a SCRIPT, --interactive, --soak and --replay exclude each other");
    if ((c.seeded || !c.soak_options.record.empty()) && !c.soak)
        throw syntax_error("--seed and --record go with --soak");
}

// Consumes c.options: each mode moves them into its player, so nothing here may read them after
// that.
int play(CommandLine& c) {
    Options& options = c.options;
    if (!c.recording.empty()) {
        if (!c.script_file.empty()) return usage("a replay takes no script");
        // data_dir may also come from the caller's defaults, and is refused then too.
        if (!options.data_dir.empty())
            return usage("a replay plays on a scratch folder of its own");
        return replay(c.recording, std::move(options), std::cout, std::cerr);
    }
    if (c.soak) {
        // The game's own lines are kept only for the action being played, for a failure report.
        std::ostringstream events;
        // The driver writes its events into the local stream, which is declared first so that it
        // outlives the driver holding a reference to it.
        Driver driver(std::move(options), events, std::cerr);
        return run_soak(driver, events, c.soak_options, std::cout);
    }
    Driver driver(std::move(options), std::cout, std::cerr);
    if (c.interactive) return driver.run_interactive(std::cin);
    if (c.script_file.empty()) return driver.run(std::cin);
    std::ifstream in(c.script_file, std::ios::binary);
    // The driver, and with it the game, already exists at this point, but no step has run. The
    // status is 2, as for a script that does not parse.
    if (!in) return usage("cannot read " + c.script_file);
    return driver.run(in);
}

} // namespace

namespace verusora::script {

// The link leads to the program file itself: /opt/game/verusora-script gives /opt/game. An error
// in reading it is not reported, it just selects the current folder.
std::filesystem::path own_folder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// Only the reading of the arguments is guarded here; an exception that leaves play goes on to the
// caller. Help that was asked for goes to standard output with status 0, unlike the same text
// after a mistake.
int run_command_line(int argc, char** argv, Options defaults) {
    CommandLine c;
    c.options = std::move(defaults);
    try {
        read_arguments(c, argc, argv);
    } catch (const syntax_error& e) {
        return usage(e.what());
    }
    if (c.help) {
        std::cout << help_text;
        return 0;
    }
    return play(c);
}

} // namespace verusora::script
