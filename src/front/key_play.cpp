#include "front/key_play.h"

#include "shell/events.h"

#include <algorithm>
#include <cstdlib>

namespace verusora {
namespace {

bool is_way_back(const Control& c) {
    return c.role == Role::way_back || c.role == Role::retreat;
}

void hurry_now(Hurry& h) {
    if (h.fast) h.fast->held = h.key || h.pointer || h.triggers > 0;
}

// Focusing is what the mouse does on its way to a control: pointing at a technique chooses it.
void focus(KeyPlay& kp, Control* c, KeyDeed& d) {
    d.used = true;
    if (c == kp.focus) return;
    kp.focus = c;
    d.focus_moved = true;
    if (c && c->on_mouse_move) d.point = c;
}

// A way back is never remembered: the panel it leaves opens on a choice next time.
void remember(KeyPlay& kp, Control& c) {
    if (!is_way_back(c)) kp.last_pressed[panel_of(kp, c)] = &c;
}

void press(KeyPlay& kp, Control* c, KeyDeed& d) {
    d.used = true;
    if (!c || !usable(kp, *c)) return;
    focus(kp, c, d);
    if (c->on_mouse_move) d.point = c; // chosen again: the mouse may have wandered since
    d.press = c;
    remember(kp, *c);
}

void move_by(KeyPlay& kp, int by, KeyDeed& d) {
    std::vector<Control*> all = reachable(kp);
    if (all.empty()) return focus(kp, nullptr, d);
    const int n = static_cast<int>(all.size());
    auto it = std::find(all.begin(), all.end(), kp.focus);
    const int at =
        it == all.end() ? (by > 0 ? 0 : n - 1) : (static_cast<int>(it - all.begin()) + by + n) % n;
    focus(kp, all[static_cast<std::size_t>(at)], d);
}

// How far `r` lies from `f` in the arrow's direction; negative when it is not that way. Those
// straight ahead come before those aside, the nearer before the farther.
long long distance_towards(const Rect& f, const Rect& r, int dx, int dy) {
    const int ahead = dx ? dx * ((r.left + r.width / 2) - (f.left + f.width / 2))
                         : dy * ((r.top + r.height / 2) - (f.top + f.height / 2));
    if (ahead <= 0) return -1;
    // Along the arrow: the gap between the near edges; across it: the offset of the centres.
    const int gap = dx > 0   ? r.left - (f.left + f.width)
                    : dx < 0 ? f.left - (r.left + r.width)
                    : dy > 0 ? r.top - (f.top + f.height)
                             : f.top - (r.top + r.height);
    const bool in_line = dx ? r.top < f.top + f.height && f.top < r.top + r.height
                            : r.left < f.left + f.width && f.left < r.left + r.width;
    const int aside = dx ? std::abs((r.top + r.height / 2) - (f.top + f.height / 2))
                         : std::abs((r.left + r.width / 2) - (f.left + f.width / 2));
    return (in_line ? 0LL : 1LL << 40) + std::max(gap, 0) * 4LL + static_cast<long long>(aside);
}

// The nearest control in the arrow's direction: in the focus's own panel while there is one
// that way, else anywhere on the window.
void move_towards(KeyPlay& kp, int dx, int dy, KeyDeed& d) {
    d.used = true;
    std::vector<Control*> all = reachable(kp);
    if (!kp.focus || std::find(all.begin(), all.end(), kp.focus) == all.end())
        return move_by(kp, dx + dy > 0 ? 1 : -1, d);
    const Rect f = window_rect(kp, *kp.focus);
    const Control* home = panel_of(kp, *kp.focus);
    for (const bool own_panel : {true, false}) {
        Control* best = nullptr;
        long long best_score = 0;
        for (Control* c : all) {
            if (c == kp.focus || (own_panel && panel_of(kp, *c) != home)) continue;
            const long long score = distance_towards(f, window_rect(kp, *c), dx, dy);
            if (score >= 0 && (!best || score < best_score)) best = c, best_score = score;
        }
        if (best) return focus(kp, best, d);
    }
}

// The first way back in focus order: the latest panel's.
Control* way_back(const KeyPlay& kp) {
    for (Control* c : reachable(kp))
        if (is_way_back(*c)) return c;
    return nullptr;
}

Control* by_role(const KeyPlay& kp, Role r) {
    for (Control* c : reachable(kp))
        if (c->role == r) return c;
    return nullptr;
}

// The n-th (1-based) technique of the open menu, or target of the target choice.
Control* numbered(const KeyPlay& kp, int n) {
    int seen = 0;
    for (Control* c : reachable(kp))
        if ((c->role == Role::technique || c->role == Role::target) && ++seen == n) return c;
    return nullptr;
}

// A screen with nothing to focus but a picture to click (the opening, the ending's last
// picture): the keys that press click it.
Control* clickable_picture(const KeyPlay& kp) {
    Control* best = nullptr;
    for (Control* c : kp.window->controls) {
        if (c->kind != Kind::picture || !c->on_click || !usable(kp, *c)) continue;
        const Control* p = panel_of(kp, *c);
        const Control* bp = best ? panel_of(kp, *best) : nullptr;
        if (!best || (p ? p->shown_order : 0) > (bp ? bp->shown_order : 0)) best = c;
    }
    return best;
}

void press_focus_or_screen(KeyPlay& kp, KeyDeed& d) {
    d.used = true;
    if (kp.focus) return press(kp, kp.focus, d);
    if (reachable(kp).empty())
        if (Control* pic = clickable_picture(kp)) d.press = pic;
}

// Enter in a field takes what it holds: its panel's OK, never another button.
void confirm_field(KeyPlay& kp, KeyDeed& d) {
    const Control* panel = panel_of(kp, *kp.focus);
    for (Control* c : reachable(kp))
        if (c->role == Role::confirm && panel_of(kp, *c) == panel) return press(kp, c, d);
    d.used = true;
}

Control* first_focus(const KeyPlay& kp, const std::vector<Control*>& all, const Control* panel) {
    auto in_panel = [&](const Control* c) { return panel_of(kp, *c) == panel; };
    for (Control* c : all)
        if (in_panel(c) && c->kind == Kind::edit && !c->read_only) return c;
    if (auto it = kp.last_pressed.find(panel); it != kp.last_pressed.end())
        if (std::find(all.begin(), all.end(), it->second) != all.end()) return it->second;
    for (Control* c : all)
        if (in_panel(c) && !is_way_back(*c)) return c;
    return all.front();
}

bool hurry_key(KeyPlay& kp, Key k, bool in_edit, KeyDeed& d) {
    if (!kp.hurry) return false;
    if (k == Key::shift) {
        kp.hurry->key = true;
        hurry_now(*kp.hurry);
        d.hurry_changed = true;
        return true; // the toolkit still sees it: Shift types capitals in a name
    }
    if (k == Key::f && !in_edit && kp.hurry->fast) {
        kp.hurry->fast->toggled = !kp.hurry->fast->toggled;
        d.used = d.hurry_changed = true;
        return true;
    }
    return false;
}

bool frequent_key(KeyPlay& kp, Key k, KeyDeed& d) {
    struct Binding {
        Key key;
        Role role;
    };
    static constexpr Binding bindings[] = {
        {Key::z, Role::advance},    {Key::x, Role::retreat},      {Key::a, Role::attack_menu},
        {Key::s, Role::magic_menu}, {Key::d, Role::special_menu},
    };
    for (const Binding& b : bindings)
        if (k == b.key) {
            d.used = true;
            if (Control* c = by_role(kp, b.role)) press(kp, c, d);
            return true;
        }
    if (const int n = digit_of(k)) {
        d.used = true;
        if (Control* c = numbered(kp, n)) press(kp, c, d);
        return true;
    }
    return false;
}

// Tab and the arrows; false for any other key. What a field, list or bar moves in itself
// stays its own.
bool moving_key(KeyPlay& kp, Key k, Mods m, KeyDeed& d) {
    const Kind kind = kp.focus ? kp.focus->kind : Kind::label;
    switch (k) {
    case Key::tab:
        d.used = true;
        move_by(kp, m.shift ? -1 : 1, d);
        return true;
    case Key::left:
    case Key::right:
        if (kind == Kind::track_bar)
            d.own_move = k;
        else if (kind != Kind::edit)
            move_towards(kp, k == Key::right ? 1 : -1, 0, d);
        return true;
    case Key::up:
    case Key::down:
        if (kind == Kind::list_box)
            d.own_move = k;
        else
            move_towards(kp, 0, k == Key::down ? 1 : -1, d);
        return true;
    default:
        return false;
    }
}

// Enter, Space and Escape; false for any other key.
bool pressing_key(KeyPlay& kp, Key k, KeyDeed& d) {
    const bool in_edit = kp.focus && kp.focus->kind == Kind::edit;
    switch (k) {
    case Key::enter:
        if (in_edit) return confirm_field(kp, d), true;
        return press_focus_or_screen(kp, d), true;
    case Key::space:
        if (!in_edit) press_focus_or_screen(kp, d);
        return true;
    case Key::escape:
        if (Control* back = way_back(kp)) return press(kp, back, d), true;
        d.used = true;
        if (reachable(kp).empty())
            if (Control* pic = clickable_picture(kp)) d.press = pic;
        return true;
    default:
        return false;
    }
}

} // namespace

int digit_of(Key k) {
    const int n = static_cast<int>(k) - static_cast<int>(Key::digit_1) + 1;
    return n >= 1 && n <= 9 ? n : 0;
}

void hold_pointer(Hurry& h, bool down) {
    h.pointer = down;
    hurry_now(h);
}

void hold_trigger(Hurry& h, bool down) {
    h.triggers = down ? h.triggers + 1 : std::max(h.triggers - 1, 0);
    hurry_now(h);
}

void let_go(Hurry& h) {
    h.key = h.pointer = false;
    h.triggers = 0;
    hurry_now(h);
}

KeyPlay::KeyPlay(Window& w, Hurry* h) : window(&w), hurry(h) {
    for (std::size_t i = 0; i < w.controls.size(); ++i) index[w.controls[i]] = i;
    // A panel may be registered after its children; one outside the registry is no panel.
    for (Control* c : w.controls)
        children[c->parent && index.count(c->parent) ? c->parent : nullptr].push_back(c);
}

Control& add_extra(KeyPlay& kp, Control& panel, std::string name, Rect place) {
    auto c = std::make_unique<Control>();
    c->name = std::move(name);
    c->kind = Kind::button;
    c->parent = &panel;
    c->left = place.left, c->top = place.top, c->width = place.width, c->height = place.height;
    Control& out = *c;
    kp.children[kp.index.count(&panel) ? &panel : nullptr].push_back(c.get());
    kp.extras.push_back(std::move(c));
    return out;
}

KeyDeed settle(KeyPlay& kp) {
    KeyDeed d;
    std::vector<Control*> all = reachable(kp);
    Control* was = kp.focus;
    if (kp.focus && std::find(all.begin(), all.end(), kp.focus) == all.end()) kp.focus = nullptr;
    const Control* top = all.empty() ? nullptr : panel_of(kp, *all.front());
    const uint64_t order = top ? top->shown_order : 0;
    const bool opened =
        !all.empty() && (!kp.any_seen || top != kp.top_panel || order != kp.top_order);
    kp.any_seen = !all.empty();
    kp.top_panel = top;
    kp.top_order = order;
    if (!all.empty() && (opened || !kp.focus)) kp.focus = first_focus(kp, all, top);
    if (kp.focus != was) {
        d.focus_moved = true;
        if (kp.focus && kp.focus->on_mouse_move) d.point = kp.focus;
    }
    return d;
}

KeyDeed key_down(KeyPlay& kp, Key k, Mods m, bool busy) {
    KeyDeed d;
    const bool in_edit = kp.focus && kp.focus->kind == Kind::edit;
    if (m.ctrl || m.alt || m.meta) return d; // the front end's own (zoom, full screen)
    if (hurry_key(kp, k, in_edit, d)) return d;
    if (busy) {
        d.used = true; // nothing is taken while the game types or waits
        return d;
    }
    d = settle(kp); // a focus covered since the last look is gone
    if (moving_key(kp, k, m, d) || pressing_key(kp, k, d)) return d;
    if (kp.focus && kp.focus->kind == Kind::edit) return d; // a letter of a name
    frequent_key(kp, k, d);
    return d;
}

KeyDeed move_focus(KeyPlay& kp, int dx, int dy) {
    KeyDeed d = settle(kp);
    move_towards(kp, dx, dy, d);
    return d;
}

void key_up(KeyPlay& kp, Key k) {
    if (k != Key::shift || !kp.hurry) return;
    kp.hurry->key = false;
    hurry_now(*kp.hurry);
}

void focus_on(KeyPlay& kp, Control* c) {
    if (c && (is_extra(kp, *c) || kp.index.count(c))) kp.focus = c;
}

// Only what the focus can reach: a picture clicked leaves the panel's memory as it was.
void chosen_by_pointer(KeyPlay& kp, Control& c) {
    const std::vector<Control*> all = reachable(kp);
    if (std::find(all.begin(), all.end(), &c) != all.end()) remember(kp, c);
}

void carry_out(Game& g, const KeyDeed& d) {
    if (d.point) fire(g, *d.point, Event::mouse_move);
    if (!d.press) return;
    if (d.press->kind == Kind::list_box) {
        if (d.press->item_index >= 0) pick_row(g, *d.press, d.press->item_index);
    } else {
        fire(g, *d.press, Event::click);
    }
}

} // namespace verusora
