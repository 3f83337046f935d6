#pragma once
// The entry points the front ends call: user input on a control, timer ticks, closing the
// window and the end of a music piece. Input and ticks that arrive while a handler is running
// are dropped, so nothing overlaps a handler, not even during a modal box.

#include "shell/game.h"

#include <string>

namespace verusora {

enum class Event { click, mouse_move, mouse_down, mouse_up, change };

// Runs the body, showing any error it throws (a file error, memory running out, anything
// else) in the error box instead of ending the program. A harness's own error passes through.
void run_guarded(Game& g, const std::function<void()>& body);

// Runs the control's handler for the event. Returns false when it was dropped. An error
// inside the handler ends it and is shown in the error box (run_guarded).
bool fire(Game& g, Control& c, Event e);
// The user clicks row `row` of a list box: it becomes the selection, then its click handler runs.
bool pick_row(Game& g, Control& list, int row);
// The user changes an edit's text (cut to its byte limit), then its change handler runs.
bool edit_text(Game& g, Control& edit, const std::string& text);
// The user moves a track bar, then its change handler runs if the position changed.
bool slide_track(Game& g, Control& bar, int pos);
// The mouse moves over the window's own background.
bool move_over_window(Game& g, Window& w);
// A timer's interval has passed.
bool tick(Game& g, Timer& t);
// The user closes the main window. Returns true when it closed (a failed save refuses).
bool request_close(Game& g);
// The user closes the story window: the main window closes with it.
bool request_close_story(Game& g);
// A quit signal closes the main window (close_window_for_signal), served as a close so that a
// recording of the game ends as the game did. Returns the save's failure, if any.
std::string close_for_signal(Game& g);
// The music player reached the end of the piece by itself.
void music_ended(Game& g);

// Runs a handler body as an entry point (used by the functions above).
bool run_handler(Game& g, const std::function<void()>& body);

} // namespace verusora
