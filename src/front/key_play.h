#pragma once
// Playing one window without the mouse, the same in every front end: a focus on one of the
// buttons, lists, fields and bars the player can see and use, moved by Tab and Shift+Tab in
// reading order (the latest panel first) and by the arrows on the screen; Enter and Space
// press it, Escape presses the panel's way back, and a few keys do the frequent things (Z
// すすむ, X さがる, A/S/D the battle menus, 1..9 a technique or target by its place, Shift
// held or F hurry the game on). Each panel that opens takes a first focus of its own.
//
// A front end keeps one KeyPlay per window and
//   - calls settle() after anything changed the window model (and carries out its deed),
//   - hands each key to key_down() / key_up() and carries out the deed it returns: the
//     deed's `point` and `press` go to the core as the mouse's input would (carry_out() does
//     it directly; a toolkit may rather click its own widget),
//   - draws the focus ring round ring_rect(), and tells focus_on() when a click gave a list or
//     field the toolkit's focus.
// Nothing here knows a toolkit: keys come as Key + Mods, places in the window's design pixels.
// A gamepad's buttons come through front/pad.h as the keys they stand for.

#include "front/keys.h"
#include "shell/fast_forward.h"
#include "shell/form/control.h"
#include "shell/game.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace verusora {

// A rectangle in a window's design pixels.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;

    bool contains(int x, int y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
    Rect intersected(const Rect& o) const;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;
};

// Who hurries the game on, shared by the windows: a key held, the pointer's button held, a
// pad's triggers held.
struct Hurry {
    FastForward* fast = nullptr;
    bool key = false;
    bool pointer = false;
    int triggers = 0;
};
// The pointer's hurry button (or a trigger) went down or up; a window left behind lets all go.
void hold_pointer(Hurry& h, bool down);
void hold_trigger(Hurry& h, bool down);
void let_go(Hurry& h);

struct KeyPlay {
    explicit KeyPlay(Window& w, Hurry* hurry = nullptr);

    Window* window;
    Hurry* hurry;
    Control* focus = nullptr; // under the ring; null when nothing can take it

    // What settle() last saw, and what it remembers per panel.
    const Control* top_panel = nullptr;
    uint64_t top_order = 0;
    bool any_seen = false;
    std::unordered_map<const Control*, Control*> last_pressed; // by panel (null: the window)
    // Controls a front end adds beside the model's (the help panel's 設定 button).
    std::vector<std::unique_ptr<Control>> extras;
    // The window's registry, read once: each control's place and each parent's children.
    std::unordered_map<const Control*, std::size_t> index;
    std::unordered_map<const Control*, std::vector<Control*>> children; // null: the window's
};

// What a front end does after a key: nothing but redraw the ring, or point at and press a
// control as the mouse would.
struct KeyDeed {
    bool used = false;          // the key was keyboard play's (the toolkit must not see it)
    bool focus_moved = false;   // redraw the ring; a list or field gets the toolkit's focus
    Control* point = nullptr;   // the mouse moves over it first (a technique is chosen so)
    Control* press = nullptr;   // then clicks it (a list: picks its selected row)
    bool hurry_changed = false; // fast-forward went on or off
    // An arrow the focused list or bar moves itself by (its row, its value): the front end has
    // it moved, a toolkit's widget by the key itself. Key::other: none.
    Key own_move = Key::other;
};

// A button of the front end's own in `panel` at its design place; the ring reaches it like a
// control of the model and a deed presses it (the front end knows it by the returned control).
Control& add_extra(KeyPlay& kp, Control& panel, std::string name, Rect place);
bool is_extra(const KeyPlay& kp, const Control& c);

// Drops a focus the player can no longer see or use, and gives a panel that opened its first
// focus: its field, else the control last pressed there, else its first control that is not a
// way back. Call after every change of the window model.
KeyDeed settle(KeyPlay& kp);

// A key went down. `busy`: the game types or waits, and only the hurry keys act (the others
// are swallowed).
KeyDeed key_down(KeyPlay& kp, Key k, Mods m, bool busy = false);
void key_up(KeyPlay& kp, Key k);
// The focus moved as an arrow key moves it, out of a field too: for input that types nothing
// (a pad's d-pad).
KeyDeed move_focus(KeyPlay& kp, int dx, int dy);

// A click gave a list or field the toolkit's focus: the ring follows.
void focus_on(KeyPlay& kp, Control* c);
// The pointer pressed a control: a choice as a key's press is, so its panel opens on it again.
void chosen_by_pointer(KeyPlay& kp, Control& c);

// The controls the focus moves through, the latest panel's first, in reading order.
std::vector<Control*> reachable(const KeyPlay& kp);
// Seen and usable: shown with all its panels, enabled, inside the window and not covered.
bool usable(const KeyPlay& kp, const Control& c);
// The panel a control sits in, the nearest one up its parents; null: the window itself.
const Control* panel_of(const KeyPlay& kp, const Control& c);
// The control's place in the window, clipped to the panels it sits in and to the window.
Rect window_rect(const KeyPlay& kp, const Control& c);
// Where the ring goes: round the focus; nothing when there is none.
std::optional<Rect> ring_rect(const KeyPlay& kp);

// Carries a deed out on the core, as the mouse's input: the way for a front end whose
// controls are drawn, not widgets.
void carry_out(Game& g, const KeyDeed& d);

} // namespace verusora
