#pragma once
// Where the view sends the user's input: the core, once the Qt event that carried it is over,
// so a handler never runs inside a widget's own event code.

#include "shell/game.h"

#include <functional>

namespace verusora {

class ControlView;

class InputSink {
  public:
    virtual ~InputSink() = default;
    // Runs `action` on the game after the current event; the control is mirrored afterwards,
    // which also undoes what the widget showed when the core dropped the input.
    virtual void send(ControlView& from, std::function<void(Game&)> action) = 0;
    // The pointer pressed the control (a button clicked, a list's row picked), just before its
    // input is sent. A sink that keeps no memory of the player's choices has nothing to do.
    virtual void pressed(ControlView& from) { (void)from; }
};

} // namespace verusora
