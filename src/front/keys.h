#pragma once
// The keys of keyboard play as a front end hands them over: physical keys, whatever the
// layout or a held Shift makes them type (Shift+1 is still the 1 key).

namespace verusora {

enum class Key {
    other, // any key keyboard play does not use: the toolkit keeps it (a letter of a name)
    tab,
    left,
    right,
    up,
    down,
    enter, // Return and the keypad's Enter
    space,
    escape,
    shift,
    a,
    d,
    f,
    s,
    x,
    z,
    digit_1,
    digit_2,
    digit_3,
    digit_4,
    digit_5,
    digit_6,
    digit_7,
    digit_8,
    digit_9,
};

struct Mods {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// 1..9 for the digit keys, 0 for any other.
int digit_of(Key k);

} // namespace verusora
