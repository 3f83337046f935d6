#pragma once
// The page's keys for keyboard play (src/front): the key a browser names by its physical code
// (Shift+1 is still Digit1), and the deeds done on the canvas's controls, where no widget of a
// toolkit moves a list's selection or a bar for the arrows.

#include "front/key_play.h"
#include "web/canvas_view.h"

#include <optional>
#include <string>

namespace verusora::web {

// A KeyboardEvent's code ("KeyZ", "ArrowLeft", "Digit3", "Space"...).
Key key_of_code(const std::string& code);
// The zoom key a code is with Ctrl held: 1 up (=, the keypad's +), -1 down (-), 0 back (0).
std::optional<int> zoom_step_of_code(const std::string& code);

// A key went down in the window: keyboard play's deed, and what the page's own controls do
// with the arrows (a list steps its selection, a bar its position). `busy`: a wait is running.
void page_key_down(Game& g, KeyPlay& kp, CanvasView& view, Key k, Mods m, bool busy);
// After anything changed the window: the focus is settled and the view draws its ring; a
// field taking the focus gets the page's input focus, so typing goes to it.
void settle_focus(Game& g, KeyPlay& kp, CanvasView& view);

} // namespace verusora::web
