/*
 * Turns gamepad input into the calls keyboard play already has. One table pairs each button with a
 * key; a press looks up its row and goes on to the key, the focus or the settings, and a release
 * lets the same key or trigger go. The stick becomes a d-pad button first, so its caller can pass
 * the result on as a press. The help line is built from the same table.
 */
#include "front/pad.h"

#include <algorithm>
#include <cstdlib>

namespace verusora {
namespace {

// A null label marks a button that an earlier row's text already covers: "X・Y・LB" speaks for three
// rows. Key::other has no key to press, so pad_down() must tell the triggers from Start by the
// button itself.
constexpr PadBinding bindings[] = {
    {PadButton::dpad_up, Key::up, "十字", "えらぶ"},
    {PadButton::dpad_down, Key::down, nullptr, nullptr},
    {PadButton::dpad_left, Key::left, nullptr, nullptr},
    {PadButton::dpad_right, Key::right, nullptr, nullptr},
    {PadButton::a, Key::enter, "A", "押す"},
    {PadButton::b, Key::escape, "B", "もどる"},
    {PadButton::x, Key::a, "X・Y・LB", "戦闘"},
    {PadButton::y, Key::s, nullptr, nullptr},
    {PadButton::left_shoulder, Key::d, nullptr, nullptr},
    {PadButton::right_shoulder, Key::tab, "RB", "次"},
    {PadButton::left_trigger, Key::other, "LT・RT", "早送り"},
    {PadButton::right_trigger, Key::other, nullptr, nullptr},
    {PadButton::back, Key::f, "BACK", "早送り切替"},
    {PadButton::start, Key::other, "START", "設定"},
};

const PadBinding* binding_of(PadButton b) {
    for (const PadBinding& row : bindings)
        if (row.button == b) return &row;
    return nullptr;
}

// Past a third of the way out the stick leans; back under a quarter it rests again.
constexpr int lean_from = 32768 / 3, rest_under = 32768 / 4;

} // namespace

std::span<const PadBinding> pad_bindings() {
    return bindings;
}

PadDeed pad_down(KeyPlay& kp, PadButton b, bool busy) {
    PadDeed d;
    const PadBinding* row = binding_of(b);
    if (!row) return d;
    // Tested before Key::other, which the triggers' rows hold too; otherwise a trigger would open
    // the settings.
    if (b == PadButton::left_trigger || b == PadButton::right_trigger) {
        if (kp.hurry) hold_trigger(*kp.hurry, true), d.keys.hurry_changed = true;
        return d;
    }
    if (row->key == Key::other) {
        d.open_settings = !busy;
        return d;
    }
    // A pad types nothing: its left and right leave a field as they leave a button.
    const bool sideways = row->key == Key::left || row->key == Key::right;
    if (sideways && !busy && kp.focus && kp.focus->kind == Kind::edit) {
        d.keys = move_focus(kp, row->key == Key::right ? 1 : -1, 0);
        return d;
    }
    d.keys = key_down(kp, row->key, {}, busy);
    return d;
}

void pad_up(KeyPlay& kp, PadButton b) {
    if (b == PadButton::left_trigger || b == PadButton::right_trigger) {
        if (kp.hurry) hold_trigger(*kp.hurry, false);
    } else if (const PadBinding* row = binding_of(b)) {
        key_up(kp, row->key);
    }
}

int stick_moved(Stick& s, int x, int y) {
    const int reach = std::max(std::abs(x), std::abs(y));
    // Between the two limits (8192 and 10922) nothing changes, so a stick trembling at the edge
    // does not repeat its step: 11000 reports a lean, 9000 keeps it, 11000 again gives -1. Only a
    // reach under 8192 lets the same direction count anew.
    if (reach < rest_under) return s.lean = -1, -1;
    if (reach < lean_from) return -1;
    const PadButton to = std::abs(x) > std::abs(y)
                             ? (x > 0 ? PadButton::dpad_right : PadButton::dpad_left)
                             : (y > 0 ? PadButton::dpad_down : PadButton::dpad_up);
    if (s.lean == static_cast<int>(to)) return -1;
    s.lean = static_cast<int>(to);
    return s.lean;
}

std::string pad_help_line() {
    std::string line = "パッド：";
    for (const PadBinding& row : bindings) {
        if (!row.label) continue;
        if (line.size() > std::string("パッド：").size()) line += "　";
        line += std::string(row.label) + " " + row.does;
    }
    return line;
}

} // namespace verusora
