#pragma once

#include "shell/game.h"

namespace verusora {

// Binds the handlers of the controls and timers the shell owns.
void bind_shell_handlers(Game& g);

// The help panel ＡＶＯＵＴ: opening sets the text-speed bar from the saved delay.
void open_help(Game& g);
// The ranking information, with the hero's picture by level.
void open_ranking(Game& g);
void close_help(Game& g);    // close_help_button
void close_ranking(Game& g); // close_ranking_button
// Pointing at the background (or the target and attack menus) clears the pointed technique
// or the target highlight.
void background_mouse_move(Game& g);

} // namespace verusora
