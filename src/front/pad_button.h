#pragma once
// The buttons of a gamepad, for the pad's module and keyboard play alike.

namespace verusora {

// The buttons of a standard pad, named by their place (A the lower face button).
enum class PadButton {
    a,
    b,
    x,
    y,
    back,
    start,
    left_shoulder,
    right_shoulder,
    left_trigger,
    right_trigger,
    dpad_up,
    dpad_down,
    dpad_left,
    dpad_right,
};

} // namespace verusora
