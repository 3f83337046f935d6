// verusora-script [--game-dir DIR] [--data-dir DIR] [--shots DIR] [--fast] [SCRIPT]: plays a
// scenario script against the game without a display; standard input when SCRIPT is absent.
// --replay FILE plays a recorded game back and compares its end with the recorded state.
#include "qt/shot.h"
#include "script/driver.h"
#include "script/replay.h"
#include "state/game_files.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Shared by usage, which prints it to standard error with a reason, and help, which prints it to
// standard output.
constexpr const char* usage_line =
    "usage: verusora-script [--game-dir DIR] [--data-dir DIR] [--shots DIR] [--fast] [SCRIPT]\n"
    "       verusora-script [--game-dir DIR] --replay RECORDING\n";

// Returns 2, the status replay also gives for a recording it cannot use, so bad arguments stay
// distinct from a replay whose state differs (1).
int usage(const std::string& why) {
    std::cerr << "verusora-script: " << why << "\n" << usage_line;
    return 2;
}

int help() {
    std::cout << usage_line
              << "Plays a scenario script (standard input without SCRIPT) against the game.\n"
                 "  --game-dir DIR  the game folder holding dat/ and cg/\n"
                 "  --data-dir DIR  the save and score report in DIR (seeded from the game\n"
                 "                  folder's dat/10.wav) instead of the game folder\n"
                 "  --shots DIR     where `shot NAME` writes NAME.png\n"
                 "  --replay FILE   plays a recorded game back and compares its end\n"
                 "  --fast          hold the desktop's fast-forward (10x) from start to finish;\n"
                 "                  the script command `fast on [SPEED]` / `fast off` does it\n"
                 "                  for a stretch. The rules' clock runs as ever: only\n"
                 "                  `expect real_clock MS` sees the shortened waits.\n"
                 "Besides the commands of the script language, a recorded game uses:\n"
                 "  select NAME I        row I of the list becomes the selection and its click\n"
                 "                       handler runs (as the keys move it: no button down/up)\n"
                 "  ticks COUNT NAME...  the timers' handlers in that order, COUNT times\n"
                 "  close form2          the story window's close box\n";
    return 0;
}

// The built game sits beside the driver.
std::filesystem::path own_folder() {
    // With an error code the call does not throw: if the link to the running program cannot be
    // read, the current folder stands in for the program's own.
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

} // namespace

int main(int argc, char** argv) {
    verusora::script::Options options;
    // Set before the arguments are read, so that --game-dir can replace it.
    options.game_dir = verusora::game_folder_of(own_folder());
    options.shot_hook = verusora::save_window_png;
    std::string script_file, recording;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Ends the run as soon as it is met: arguments after it are not looked at, while a bad one
        // before it has already returned 2.
        if (a == "--help" || a == "-h") return help();
        if (a == "--fast") {
            options.fast_speed = verusora::fast_speed_max;
            continue;
        }
        if (a == "--game-dir" || a == "--data-dir" || a == "--shots") {
            // Keeps the ++i below inside argv: for `--shots` as the sole argument, argc is 2 and i
            // is 1, so the missing folder is reported instead of read.
            if (i + 1 == argc) return usage(a + " needs a folder");
            (a == "--game-dir"   ? options.game_dir
             : a == "--data-dir" ? options.data_dir
                                 : options.shots_dir) = argv[++i];
        } else if (a == "--replay") {
            if (i + 1 == argc) return usage(a + " needs a recording");
            // Only noted here; the replay starts after the loop, so --game-dir and --fast count
            // whether they come before or after --replay.
            recording = argv[++i];
        } else if (a.starts_with("--") || !script_file.empty()) {
            // Reached by an unknown option and by a second script name, since only one script can
            // be played.
            return usage("unexpected argument " + a);
        } else {
            script_file = a;
        }
    }

    // Decided before any script is read, so a replay does not wait on standard input.
    if (!recording.empty()) {
        if (!script_file.empty()) return usage("a replay takes no script");
        if (!options.data_dir.empty())
            return usage("a replay plays on a scratch folder of its own");
        return verusora::script::replay(recording, std::move(options), std::cout, std::cerr);
    }

    // The whole text is kept in memory because the driver reads it twice, once to check it and
    // once to run it, and standard input could not be read again.
    std::string text;
    if (script_file.empty()) {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::ifstream in(script_file, std::ios::binary);
        // A script that cannot be opened counts as a usage error, so no driver is made for it.
        if (!in) return usage("cannot read " + script_file);
        // Held once, in one piece of its own size where the size is known (not a pipe).
        std::error_code ec;
        if (auto size = std::filesystem::file_size(script_file, ec); !ec) text.reserve(size);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }

    verusora::script::Driver driver(std::move(options), std::cout, std::cerr);
    // The driver's status becomes the exit status of the program.
    return driver.run(text);
}
