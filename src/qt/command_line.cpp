/*
 * Scans the arguments in order for one that asks only for a text, prints it and returns status 0;
 * the first such option decides. Anything else is passed over without complaint.
 */
#include "qt/command_line.h"

#include <string_view>

namespace verusora {

const char* const game_help_text =
    R"(Usage: verusora [--portable] [--record FILE | --no-record] [--quit-after-first-frame]
  or:  verusora --help | --version

The game in a window of its own. The save (10.wav) and the score report live in the
data folder, $XDG_DATA_HOME/verusora (~/.local/share/verusora when XDG_DATA_HOME is
not set); every run is recorded in its recordings/ folder, the newest ten kept.

  --portable      keep the save and the score report in the game folder (dat/10.wav
                  and beside the program), as a file named `portable` in the game
                  folder does
  --record FILE   record this run into FILE, a scenario script that
                  verusora-script --replay plays back
  --no-record     record nothing this run
  --quit-after-first-frame
                  end as soon as the first frame is on the screen (a start-up check)
  --version       the version
  --help, -h      this text
)";

std::optional<int> answer_text_options(int argc, const char* const* argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--record") {
            // Without this skip, `--record --help` would print the help and not record into a file
            // of that name. When --record comes last, the index passes argc and the loop simply
            // ends.
            ++i; // its file may have any name
        } else if (a == "--help" || a == "-h") {
            std::fputs(game_help_text, out);
            return 0;
        } else if (a == "--version") {
            // The pieces are joined as adjacent literals, so VERUSORA_VERSION must be defined as a
            // quoted string.
            std::fputs("verusora " VERUSORA_VERSION "\n", out);
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace verusora
