/*
 * Turns one window's page events into calls on the core, with the view telling which control lies
 * at a point. A left press is held in pressed_ until its release or until release() drops it;
 * meanwhile a held track bar follows the pointer and a held list scrolls. A release without a held
 * press does nothing. A field's text goes through edit_text, and the page gets back what the
 * control kept.
 */
#include "web/page_input.h"

#include "shell/events.h"
#include "web/page_bridge.h"

#include <algorithm>

namespace verusora::web {

void PageInput::handle(const PageEvent& e) {
    switch (e.type) {
    case PageEventType::down:
        return down(e);
    case PageEventType::up:
        return up(e);
    case PageEventType::move:
        return move(e);
    case PageEventType::leave:
        return release();
    case PageEventType::wheel:
        if (Control* c = view_.hit(e.x, e.y); c && c->kind == Kind::list_box)
            view_.scroll_list(*c, e.button);
        return;
    case PageEventType::edit:
        if (Control* c = view_.by_id(e.a); c && c->kind == Kind::edit && view_.seen(*c)) {
            // A read-only field skips the edit, and the comparison below then puts its old text
            // back on the page.
            if (!c->read_only) edit_text(g_, *c, e.text);
            // The core cuts the text to the field's byte limit: the page shows what it kept.
            const std::string kept = shown_text(c->caption);
            if (kept != e.text) page_edit_value(e.a, kept.c_str());
        }
        return;
    default:
        return;
    }
}

void PageInput::release() {
    pressed_ = nullptr;
    sliding_ = nullptr;
    view_.set_pressed(nullptr);
}

int PageInput::row_at(const Control& list, int y) const {
    const Rect r = view_.rect_of(list);
    const int row = (y - r.y - 2) / list_row_height(list) + view_.list_top(list);
    // The sign is tested apart because division rounds towards zero: one pixel above the first row
    // would otherwise count as that row.
    return y - r.y - 2 < 0 || row >= static_cast<int>(list.items.size()) ? -1 : row;
}

void PageInput::slide(Control& bar, int x) {
    const Rect r = view_.rect_of(bar);
    const int span = std::max(1, bar.track_max - bar.track_min);
    const int width = std::max(1, r.w - 16);
    // Doubling and adding width rounds to the nearest step: with a span of 10 and a width of 100,
    // 45 pixels along gives (900 + 100) / 200 = 5.
    const int pos =
        bar.track_min + std::clamp(((x - r.x - 8) * span * 2 + width) / (2 * width), 0, span);
    if (pos != bar.track_pos) slide_track(g_, bar, pos);
}

void PageInput::down(const PageEvent& e) {
    if (e.button != 0) return;
    Control* c = view_.hit(e.x, e.y);
    if (!c || !c->enabled) return;
    pressed_ = c;
    pressed_row_ = c->kind == Kind::list_box ? row_at(*c, e.y) : -1;
    drag_from_y_ = e.y;
    dragged_ = false;
    if (c->kind == Kind::button || c->kind == Kind::bitmap_button) view_.set_pressed(c);
    if (c->kind == Kind::track_bar) sliding_ = c, slide(*c, e.x);
    if (c->on_mouse_down) fire(g_, *c, Event::mouse_down);
}

void PageInput::up(const PageEvent& e) {
    if (e.button != 0) return;
    Control* was = pressed_;
    const int was_row = pressed_row_;
    // Let go before any handler runs, so the handlers find nothing held.
    release();
    Control* c = view_.hit(e.x, e.y);
    if (!was) return;
    if (c == was && view_.seen(*was) && was->enabled) {
        if (was->kind == Kind::list_box) {
            const int row = row_at(*was, e.y);
            if (row >= 0 && row == was_row && !dragged_) pick_row(g_, *was, row);
        } else if (was->kind != Kind::track_bar && was->kind != Kind::edit) {
            fire(g_, *was, Event::click);
        }
    }
    if (was->on_mouse_up) fire(g_, *was, Event::mouse_up);
}

void PageInput::move(const PageEvent& e) {
    if (sliding_) return slide(*sliding_, e.x);
    // A press dragged up or down a list scrolls it, a row at a time.
    if (pressed_ && pressed_->kind == Kind::list_box) {
        const int rows = (drag_from_y_ - e.y) / list_row_height(*pressed_);
        if (rows != 0) {
            view_.scroll_list(*pressed_, rows);
            // Only whole rows are used up: with rows of 16, a drag of 40 scrolls two and leaves 8
            // towards the next.
            drag_from_y_ -= rows * list_row_height(*pressed_);
            dragged_ = true;
        }
    }
    Control* c = view_.hit(e.x, e.y);
    if (!c) {
        move_over_window(g_, view_.model());
        return;
    }
    if (c->on_mouse_move && c->enabled) fire(g_, *c, Event::mouse_move);
}

} // namespace verusora::web
