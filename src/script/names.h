#pragma once
// Controls, windows and timers by the names a script writes: `moji_l` on the main window,
// `form2.ok_bb` on the story window, `Form1` and `form2` for the windows themselves.

#include "shell/game.h"

#include <string>
#include <string_view>

namespace verusora::script {

struct Target {
    std::string name;           // as the script wrote it
    std::string window_name;    // Form1 or form2
    Window* window = nullptr;   // the window it is on, or the window itself
    Control* control = nullptr; // null when the target is the window itself
};

// Throws syntax_error for a name no window has.
Target find_target(Game& g, std::string_view name);
// Like find_target, but the target must be a control of the given kind.
Target find_control(Game& g, std::string_view name, Kind kind, const char* kind_name);
Timer& find_timer(Game& g, std::string_view name);

// Why a user could not reach the target now (its window, itself or a panel it sits in is
// hidden, or it is disabled); empty when it can be used.
std::string unusable_reason(const Target& t);

} // namespace verusora::script
