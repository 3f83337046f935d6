#pragma once
// Playing with a gamepad: each button stands for a key of keyboard play (pad.cpp holds the one
// table), so a pad does exactly what the keys do. The d-pad and the left stick move the focus
// (on a list or a bar, its row or value, as the arrow keys do), A presses, B is the way back,
// X, Y and the left shoulder open the battle menus, the right shoulder goes on to the next
// technique or target, a trigger held hurries the game on, Back switches fast-forward and
// Start opens the front end's settings.

#include "front/key_play.h"
#include "front/pad_button.h"

#include <span>
#include <string>

namespace verusora {

struct PadBinding {
    PadButton button;
    Key key;           // the key it stands for; Key::other: the hurry (triggers), the settings
    const char* label; // as the help texts name the button
    const char* does;  // and what it does
};

std::span<const PadBinding> pad_bindings();

struct PadDeed {
    KeyDeed keys;
    bool open_settings = false;
};

// A button went down or up; `busy` as for key_down().
PadDeed pad_down(KeyPlay& kp, PadButton b, bool busy = false);
void pad_up(KeyPlay& kp, PadButton b);

// The left stick, as the direction it leans (a d-pad button) once past the dead zone.
struct Stick {
    int lean = -1; // the PadButton it leans to, -1: resting
};
// The stick's axes moved (-32768..32767, down positive): the d-pad button it now leans to
// for the first time, or -1.
int stick_moved(Stick& s, int x, int y);

// The buttons in one line for the help panel and the settings window.
std::string pad_help_line();

} // namespace verusora
