#pragma once
// The keys of keyboard play in words, for the help panel and the settings window (UTF-8).

#include <string>

namespace verusora {

// The frequent keys in one line, for the help panel.
std::string keyboard_help_line();
// All of them, with the desktop's own, for the settings window.
std::string keyboard_help_text();

} // namespace verusora
