#pragma once
// The message line moji_l, typed out like a typewriter. Both routines return only when the
// whole text is shown and the reading pause has passed.

#include "shell/game.h"

#include <string>

namespace verusora {

void show_message(Game& g, const std::string& text);      // 10 ms a step
void show_message_slow(Game& g, const std::string& text); // 100 ms a step, a longer pause

// `line` on `count` lines of the message line, for the rapid blows that report four at once.
std::string repeated_lines(const std::string& line, int count);

// The text-speed track bar: message_delay_ms = position x 50 + 250.
void text_speed_changed(Game& g);

} // namespace verusora
