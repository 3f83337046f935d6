/*
 * Carries out the changes to a control and the late loading of its picture. Setters touch the
 * control only when a value really differs, so views redraw no more than needed; set_items is the
 * exception. Visibility also stamps a place in the stacking order from the window's show clock.
 */
#include "shell/form/control.h"

namespace verusora {

void Picture::fetch() const {
    // Moving the pointer out clears pending, so later reads skip the fetch, and drops this
    // picture's share from the count tested below.
    std::shared_ptr<PendingPixels> p = std::move(pending);
    if (!p->done) p->decoded = p->decode(), p->done = true;
    // The last picture waiting for the file takes its pixels; the others copy them.
    pixels = p.use_count() == 1 ? std::move(p->decoded) : p->decoded;
    // A body that no longer decodes leaves the picture black at its size.
    if (pixels.size() != static_cast<std::size_t>(width) * height)
        pixels.assign(static_cast<std::size_t>(width) * height, 0);
}

void Picture::resize(int w, int h, uint32_t fill) {
    // Drops a waiting file, whose pixels would otherwise replace the new ones on the next read.
    pending.reset();
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * h, fill);
}

void Control::set_visible(bool v) {
    // Showing a control that is already visible does not raise it; it has to be hidden first.
    if (visible == v) return;
    visible = v;
    if (v && show_clock) {
        // With the clock at 7, a panel gets 8 and its parent 9: only the order among neighbours
        // counts.
        shown_order = ++*show_clock;
        // A panel shown inside others is seen only if they lie over their neighbours too.
        if (kind == Kind::panel)
            for (Control* p = parent; p; p = p->parent) p->shown_order = ++*show_clock, p->touch();
    }
    touch();
}
void Control::set_enabled(bool e) {
    if (enabled != e) enabled = e, touch();
}
void Control::set_caption(std::string text) {
    if (caption != text) caption = std::move(text), touch();
}
void Control::set_font_color(uint32_t c) {
    if (font.color != c) font.color = c, touch();
}
void Control::set_transparent(bool t) {
    if (transparent != t) transparent = t, touch();
}
void Control::move_to(int l, int t) {
    if (left != l || top != t) left = l, top = t, touch();
}
void Control::set_size(int w, int h) {
    if (width != w || height != h) width = w, height = h, touch();
}
void Control::set_items(std::vector<std::string> rows) {
    items = std::move(rows);
    // The old selection could point past the new rows, so it is cleared, even when the rows are
    // the same.
    item_index = -1;
    touch();
}
void Control::set_item_index(int i) {
    if (item_index != i) item_index = i, touch();
}
void Control::set_gauge(int max, int pos, uint32_t c) {
    if (gauge_max != max || gauge_pos != pos || gauge_color != c)
        gauge_max = max, gauge_pos = pos, gauge_color = c, touch();
}
void Control::set_track_pos(int pos) {
    // Clamped before the comparison, so a move past the end of a bar already there changes
    // nothing.
    if (pos < track_min) pos = track_min;
    if (pos > track_max) pos = track_max;
    if (track_pos != pos) track_pos = pos, touch();
}

Control* Window::find(std::string_view name) const {
    // The first match wins if two controls share a name; null when there is none.
    for (Control* c : controls)
        if (c->name == name) return c;
    return nullptr;
}

Timer* Window::find_timer(std::string_view name) const {
    for (Timer* t : timers)
        if (t->name == name) return t;
    return nullptr;
}

bool showing(const Control& c) {
    // The window's own visible flag is not looked at.
    for (const Control* p = &c; p; p = p->parent)
        if (!p->visible) return false;
    return true;
}

} // namespace verusora
