/*
 * Maps the page's key codes to the game's keys and zoom steps, and carries a key press through.
 * page_key_down asks key_down what the key does; the answer either steps the focused list or bar
 * or goes to carry_out. Unless the game is busy, both ways end in settle_focus, which brings the
 * view's focus ring and the page's own focus into line with KeyPlay.
 */
#include "web/page_keys.h"

#include "shell/events.h"
#include "web/page_bridge.h"

#include <algorithm>
#include <array>
#include <utility>

namespace verusora::web {

Key key_of_code(const std::string& code) {
    static const std::array<std::pair<const char*, Key>, 20> named{{
        {"Tab", Key::tab},
        {"ArrowLeft", Key::left},
        {"ArrowRight", Key::right},
        {"ArrowUp", Key::up},
        {"ArrowDown", Key::down},
        {"Enter", Key::enter},
        {"NumpadEnter", Key::enter},
        {"Space", Key::space},
        {"Escape", Key::escape},
        {"ShiftLeft", Key::shift},
        {"ShiftRight", Key::shift},
        {"KeyA", Key::a},
        {"KeyD", Key::d},
        {"KeyF", Key::f},
        {"KeyS", Key::s},
        {"KeyX", Key::x},
        {"KeyZ", Key::z},
        {"Numpad0", Key::other},
        {"Digit0", Key::other},
        {"", Key::other},
    }};
    for (const auto& [name, key] : named)
        if (code == name) return key;
    for (const char* prefix : {"Digit", "Numpad"}) {
        const std::string p = prefix;
        // Digit7 becomes digit_1 plus 6, which needs the nine digit keys to stand in order in Key;
        // a 0 was already matched above.
        if (code.size() == p.size() + 1 && code.starts_with(p) && code.back() >= '1' &&
            code.back() <= '9')
            return static_cast<Key>(static_cast<int>(Key::digit_1) + (code.back() - '1'));
    }
    return Key::other;
}

// 0 is an answer of its own, for the zero keys; a key that has no part in zooming gives nullopt.
std::optional<int> zoom_step_of_code(const std::string& code) {
    if (code == "Equal" || code == "NumpadAdd") return 1;
    if (code == "Minus" || code == "NumpadSubtract") return -1;
    if (code == "Digit0" || code == "Numpad0") return 0;
    return std::nullopt;
}

namespace {

// The arrow keyboard play leaves to a focused list (its row) or bar (its value).
void step_own_control(Game& g, Control& c, Key k) {
    if (c.kind == Kind::list_box) {
        const int count = static_cast<int>(c.items.size());
        if (count == 0) return;
        // With nothing selected (-1), either arrow lands on row 0; at the ends the row stays and
        // nothing is picked.
        const int row = std::clamp(c.item_index + (k == Key::down ? 1 : -1), 0, count - 1);
        if (row != c.item_index) pick_row(g, c, row);
    } else {
        const int pos =
            std::clamp(c.track_pos + (k == Key::right ? 1 : -1), c.track_min, c.track_max);
        if (pos != c.track_pos) slide_track(g, c, pos);
    }
}

} // namespace

void page_key_down(Game& g, KeyPlay& kp, CanvasView& view, Key k, Mods m, bool busy) {
    const KeyDeed d = key_down(kp, k, m, busy);
    // key_down still hears of the key while the game is busy, but its answer is dropped and the
    // focus is left alone.
    if (busy) return;
    if (d.own_move != Key::other) {
        step_own_control(g, *kp.focus, d.own_move);
        return settle_focus(g, kp, view);
    }
    carry_out(g, d);
    settle_focus(g, kp, view);
}

void settle_focus(Game& g, KeyPlay& kp, CanvasView& view) {
    const Control* before = view.focus();
    const KeyDeed d = settle(kp);
    carry_out(g, d);
    view.set_focus(kp.focus);
    // Only a field that has just gained the focus is focused on the page, so before must be read
    // ahead of set_focus.
    if (kp.focus && kp.focus != before && kp.focus->kind == Kind::edit)
        page_focus_edit(view.id_of(*kp.focus));
}

} // namespace verusora::web
