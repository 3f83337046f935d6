// Which controls the focus can reach, and where they lie on the window.
#include "front/key_play.h"
#include "front/stacking.h"

#include <algorithm>
#include <limits>

namespace verusora {
namespace {

// Stands for a control without a place in the registry; no real index reaches the largest size_t.
constexpr std::size_t extra_index = std::numeric_limits<std::size_t>::max();

bool takes_focus(const Control& c) {
    return c.kind == Kind::button || c.kind == Kind::bitmap_button || c.kind == Kind::list_box ||
           c.kind == Kind::edit || c.kind == Kind::track_bar;
}

// The parent a view builds the control in: one outside the registry is the window.
const Control* parent_in(const KeyPlay& kp, const Control& c) {
    if (!c.parent) return nullptr;
    return kp.index.count(c.parent) ? c.parent : nullptr;
}

std::size_t index_of(const KeyPlay& kp, const Control& c) {
    auto it = kp.index.find(&c);
    return it == kp.index.end() ? extra_index : it->second;
}

// The front end's own buttons lie under the model's controls beside them.
bool above(const KeyPlay& kp, const Control& s, const Control& a) {
    // This test comes first, so two extras never cover each other; past both tests neither control
    // is an extra, and their registry places decide.
    if (is_extra(kp, s)) return false;
    if (is_extra(kp, a)) return layer_of(s.kind) != Layer::graphic;
    return stacks_below(a, index_of(kp, a), s, index_of(kp, s));
}

Rect client(const Window& w) {
    // A client size of zero or less falls back to the window's full size, each dimension on its
    // own.
    return {0, 0, w.client_width > 0 ? w.client_width : w.width,
            w.client_height > 0 ? w.client_height : w.height};
}

// Adds up the offsets of the parents without clipping: left 10 in a panel at left 100 gives 110.
Rect unclipped(const KeyPlay& kp, const Control& c) {
    Rect r{c.left, c.top, c.width, c.height};
    for (const Control* p = parent_in(kp, c); p; p = parent_in(kp, *p))
        r.left += p->left, r.top += p->top;
    return r;
}

bool enabled_all_up(const KeyPlay& kp, const Control& c) {
    for (const Control* p = &c; p; p = parent_in(kp, *p))
        if (!p->enabled) return false;
    return true;
}

} // namespace

Rect Rect::intersected(const Rect& o) const {
    const int l = std::max(left, o.left), t = std::max(top, o.top);
    const int r = std::min(left + width, o.left + o.width);
    const int b = std::min(top + height, o.top + o.height);
    // Rectangles that merely touch give the empty Rect: spans 0..10 and 10..20 make l and r both
    // 10.
    return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
}

// The walk starts at the parent, so a panel passed in yields the panel around it, not itself.
const Control* panel_of(const KeyPlay& kp, const Control& c) {
    for (const Control* p = parent_in(kp, c); p; p = parent_in(kp, *p))
        if (p->kind == Kind::panel) return p;
    return nullptr;
}

bool is_extra(const KeyPlay& kp, const Control& c) {
    return std::any_of(kp.extras.begin(), kp.extras.end(),
                       [&](const std::unique_ptr<Control>& e) { return e.get() == &c; });
}

Rect window_rect(const KeyPlay& kp, const Control& c) {
    Rect r = unclipped(kp, c).intersected(client(*kp.window));
    for (const Control* p = parent_in(kp, c); p; p = parent_in(kp, *p))
        r = r.intersected(unclipped(kp, *p));
    return r;
}

// Reached by the mouse at its centre: nothing above it there, at any level up to the window.
bool usable(const KeyPlay& kp, const Control& c) {
    if (!showing(c) || !enabled_all_up(kp, c)) return false;
    const Rect r = unclipped(kp, c);
    // Only this one point is tested, so a control covered at its edge but free at its centre still
    // counts as usable.
    const int x = r.left + r.width / 2, y = r.top + r.height / 2;
    if (!client(*kp.window).contains(x, y)) return false;
    // Each round checks one level: the point must lie inside this ancestor, and no sibling stacked
    // above it may hold the point. A panel laid over the control's own panel is thus found one
    // level up.
    for (const Control* a = &c; a; a = parent_in(kp, *a)) {
        if (!unclipped(kp, *a).contains(x, y)) return false;
        auto siblings = kp.children.find(parent_in(kp, *a));
        if (siblings == kp.children.end()) continue;
        for (const Control* s : siblings->second)
            if (s != a && s->visible && layer_of(s->kind) != Layer::graphic &&
                unclipped(kp, *s).contains(x, y) && above(kp, *s, *a))
                return false;
    }
    return true;
}

std::vector<Control*> reachable(const KeyPlay& kp) {
    std::vector<Control*> out;
    if (!kp.window->visible) return out; // a window put away keeps no focus
    for (Control* c : kp.window->controls)
        if (takes_focus(*c) && usable(kp, *c)) out.push_back(c);
    // Extras skip takes_focus because add_extra always makes them buttons.
    for (const std::unique_ptr<Control>& e : kp.extras)
        if (usable(kp, *e)) out.push_back(e.get());
    // Controls outside any panel count as 0, so they follow those of panels with a higher
    // shown_order.
    auto latest = [&](const Control* c) {
        const Control* p = panel_of(kp, *c);
        return p ? p->shown_order : 0;
    };
    // Within equal shown_order, top decides before left: (200, 40) comes before (10, 41). Controls
    // at the same place keep registry order, extras last.
    std::stable_sort(out.begin(), out.end(), [&](const Control* a, const Control* b) {
        if (latest(a) != latest(b)) return latest(a) > latest(b);
        const Rect ra = unclipped(kp, *a), rb = unclipped(kp, *b);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return out;
}

// A focus clipped away entirely still gives a rectangle, an empty one; nullopt means no focus at
// all.
std::optional<Rect> ring_rect(const KeyPlay& kp) {
    if (!kp.focus) return std::nullopt;
    return window_rect(kp, *kp.focus);
}

} // namespace verusora
