#pragma once
// The game's own command-line answers, given before any display is opened: --help and
// --version print and end the program; every other argument is left to the start.

#include <cstdio>
#include <optional>

namespace verusora {

extern const char* const game_help_text;

// The exit status when the arguments ask only for a text (--help, -h, --version), printed on
// `out`; nothing when the game is to start.
std::optional<int> answer_text_options(int argc, const char* const* argv, std::FILE* out);

} // namespace verusora
