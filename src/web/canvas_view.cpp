/*
 * Draws one window's controls through the page's drawing calls and finds the control under a
 * point. Unless forced, paint() returns at once when the window's change count, its visibility and
 * the view's own state are as before. Otherwise collect() lists the shown controls bottom first,
 * paint_controls() compares them with the last paint, and paint_part() redraws what reaches the
 * changed parts. Painting and hit testing share rect_of() and stacked(), so they agree on places
 * and order. touched() and painted_whole() describe what the paint methods draw and must change
 * with them.
 */
#include "web/canvas_view.h"

#include "front/stacking.h"
#include "web/cover.h"
#include "web/page_bridge.h"

#include <algorithm>
#include <cmath>

namespace verusora::web {
namespace {

constexpr uint32_t button_face = 0xE6E6E6, button_dark = 0x6E6E6E, button_light = 0xFFFFFF;
constexpr uint32_t greyed = 0x8C8C8C, focus_ring = 0xFF8C00, selection = 0x3070D0;
// Separate bits, so that text_in can add italic to whatever the caller passes.
constexpr int flag_wrap = 1, flag_centre = 2, flag_middle = 4, flag_italic = 8;

// The fonts' ascent and descent (0.88 and 0.12 of the size, no line gap), each rounded up, as
// the desktop spaces its lines; the page's text() counts the same.
int line_height(const Font& f) {
    // Size 12 gives 11 for the ascent and 2 for the descent, a line of 13. A size below 1 counts
    // as 1.
    const int size = std::max(f.size_px, 1);
    return (size * 88 + 99) / 100 + (size * 12 + 99) / 100;
}

// Scales each channel to 10/16: 0xC0 becomes 0x78.
uint32_t darker(uint32_t rgb) {
    auto part = [&](int shift) { return ((rgb >> shift) & 0xFF) * 10 / 16; };
    return (part(16) << 16) | (part(8) << 8) | part(0);
}

// Scales each channel by 1.6 and stops at 255; without the limit 0xC0 would become 307 and spill
// into the channel above it.
uint32_t lighter(uint32_t rgb) {
    auto part = [&](int shift) {
        return std::min<uint32_t>(255, ((rgb >> shift) & 0xFF) * 16 / 10);
    };
    return (part(16) << 16) | (part(8) << 8) | part(0);
}

// Text is converted by shown_text here, so the paint methods pass captions and items as they are
// stored.
void text_in(const Rect& r, const std::string& text, const Font& f, uint32_t rgb, int flags) {
    page_text(r.x, r.y, r.w, r.h, shown_text(text).c_str(), font_family(f.name), f.size_px,
              f.bold ? 1 : 0, rgb, flags | (f.italic ? flag_italic : 0));
}

} // namespace

// The numbers are the font codes handed to the page's text calls; a name not listed here gets 0 as
// well.
int font_family(const std::string& name) {
    if (name == "ＭＳ ゴシック") return 1;
    if (name == "ＭＳ 明朝") return 2;
    if (name == "ＭＳ Ｐ明朝") return 3;
    return 0; // "ＭＳ Ｐゴシック", the window's default
}

// Drops the characters U+F700..U+F7FF and turns both \r and \r\n into one \n, so "A\r\rB" keeps
// its empty line as "A\n\nB". Other bytes pass through unchanged.
std::string shown_text(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // U+F700..U+F7FF is EF 9C 80 .. EF 9F BF.
        if (b == 0xEF && i + 2 < utf8.size()) {
            const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
            if (b1 >= 0x9C && b1 <= 0x9F) {
                // Two bytes are skipped here and the loop's own step passes the first, three in
                // all.
                i += 2;
                continue;
            }
        }
        if (b == '\r') {
            out += '\n';
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
            continue;
        }
        out += utf8[i];
    }
    return out;
}

// Both the count of visible rows and the painting of the rows use this height. At size 12 it is 13
// + 3 = 16.
int list_row_height(const Control& list) {
    return line_height(list.font) + 3;
}

CanvasView::CanvasView(Window& w, int id)
    : w_(w), id_(id), layout_wanted_(page_wants_layout() != 0), paint_all_(page_paints_all() != 0) {
    // The index must be complete before the next loop, which asks it whether a control's parent
    // belongs to this window. Controls with no such parent are filed under nullptr, the top level.
    for (std::size_t i = 0; i < w_.controls.size(); ++i) index_[w_.controls[i]] = i;
    for (Control* c : w_.controls)
        children_[c->parent && index_.count(c->parent) ? c->parent : nullptr].push_back(c);
}

// Both controls must belong to this window, since at() throws for one that is not in the index.
bool CanvasView::stacks_below(const Control* a, const Control* b) const {
    return verusora::stacks_below(*a, index_.at(a), *b, index_.at(b));
}

// Bottom first: collect() walks the result forward and hit_in() backward. The stable sort keeps
// controls that compare equal in the window's own order.
std::vector<Control*> CanvasView::stacked(const Control* panel) const {
    auto it = children_.find(panel);
    if (it == children_.end()) return {};
    std::vector<Control*> out = it->second;
    std::stable_sort(out.begin(), out.end(),
                     [this](const Control* a, const Control* b) { return stacks_below(a, b); });
    return out;
}

// A control's left and top are relative to its parent, so the parents' offsets are added up: left
// 10 in a panel at 20 inside a panel at 100 gives x = 130. A label of one line is made at least as
// tall as that line, which keeps text from being cut by a low box.
Rect CanvasView::rect_of(const Control& c) const {
    int h = c.height;
    if (c.kind == Kind::label && !c.word_wrap && !c.frame_only)
        h = std::max(h, line_height(c.font));
    Rect r{c.left, c.top, c.width, h};
    for (const Control* p = c.parent; p && index_.count(p); p = p->parent)
        r.x += p->left, r.y += p->top;
    return r;
}

bool CanvasView::seen(const Control& c) const {
    if (!w_.visible) return false;
    Rect r = rect_of(c);
    // A hidden ancestor hides the control, even an ancestor that is not among the window's
    // controls; those in the window also clip it, so a control lying wholly outside its panel is
    // not seen.
    for (const Control* p = &c; p; p = p->parent) {
        if (!p->visible) return false;
        if (p != &c && index_.count(p)) r = intersect(r, rect_of(*p));
    }
    return r.w > 0 && r.h > 0;
}

// Focus is the view's own state and leaves the window's change count alone, so dirty_ is what
// makes the next paint() run. The same holds for the pressed control below.
void CanvasView::set_focus(const Control* c) {
    if (c != focus_) focus_ = c, dirty_ = true;
}

void CanvasView::set_pressed(const Control* c) {
    if (c != pressed_) pressed_ = c, dirty_ = true;
}

namespace {

// Takes off a margin of 2 above and below the rows. Height 100 with rows of 16 shows 96 / 16 = 6;
// a very low list still counts one, so that scrolling has a row to work with.
int visible_rows(const Control& list) {
    return std::max(1, (list.height - 4) / list_row_height(list));
}

// More rows than it shows: a thumb on the right edge tells where it is (empty: no thumb).
Rect list_thumb(const Control& list, const Rect& r, int top) {
    const int count = static_cast<int>(list.items.size());
    const int rows = visible_rows(list);
    if (count <= rows) return {};
    // With a height of 104, 20 items, 5 rows shown and top 10, the track is 100, and the thumb
    // starts 2 + 50 below the list's top and is 25 high. The least height of 6 keeps it visible in
    // long lists.
    const int track = r.h - 4;
    return {r.x + r.w - 6, r.y + 2 + track * top / count, 4, std::max(6, track * rows / count)};
}

} // namespace

// Returns the first row shown, after bringing the stored one up to date, so a call may change
// lists_ even though the method is const.
int CanvasView::list_top(const Control& list) const {
    const int rows = visible_rows(list);
    ListView& v = lists_[&list];
    const int count = static_cast<int>(list.items.size());
    // The list follows the selection only when the selection has changed since the last call;
    // otherwise each call would undo the user's scrolling. With 5 rows and top 0, picking item 7
    // moves top to 3.
    if (list.item_index != v.seen_index) {
        v.seen_index = list.item_index;
        if (list.item_index >= 0 && list.item_index < v.top) v.top = list.item_index;
        if (list.item_index >= v.top + rows) v.top = list.item_index - rows + 1;
    }
    // Brings the top back into range after a scroll past either end or after items were removed.
    v.top = std::clamp(v.top, 0, std::max(0, count - rows));
    return v.top;
}

void CanvasView::scroll_list(const Control& list, int rows) {
    // This call first settles any new selection, so that the second one below does not take it for
    // a fresh change and undo the scroll. The second call also clamps the new top, and a list
    // already at its end causes no repaint.
    const int before = list_top(list);
    lists_[&list].top = before + rows;
    if (list_top(list) != before) dirty_ = true;
}

void CanvasView::paint(bool force) {
    const bool shown = w_.visible;
    if (!force && !dirty_ && w_.changes == painted_changes_ && shown == shown_) return;
    // Worked out before the two stored values are overwritten. A stored count of ~0 is treated
    // like a change of visibility, so the window is sent to the page and painted whole.
    const bool shown_changed = shown != shown_ || painted_changes_ == ~0ull;
    painted_changes_ = w_.changes;
    shown_ = shown;
    dirty_ = false;
    if (shown_changed || force)
        page_show_window(id_, shown ? 1 : 0, shown_text(w_.caption).c_str());
    const int cw = w_.client_width > 0 ? w_.client_width : w_.width;
    const int ch = w_.client_height > 0 ? w_.client_height : w_.height;
    if (shown) {
        // Painting parts relies on the old pixels still being there and still fitting, so a lost
        // canvas, a new client size or a new background colour asks for a whole paint.
        const bool whole = force || shown_changed || paint_all_ || page_canvas_kept(id_) == 0 ||
                           cw != painted_client_.w || ch != painted_client_.h ||
                           w_.color != painted_color_;
        paint_controls({0, 0, cw, ch}, whole);
    } else {
        // A hidden window forgets its last paint, so that old entries are not compared with later
        // ones.
        painted_.clear();
    }
    // Done for a hidden window too: seen() is then false, and the page is told so for each input.
    for (Control* c : w_.controls)
        if (c->kind == Kind::edit) place_edit(*c);
    if (layout_wanted_) publish_layout();
}

// For the page's tests: every control's place, whether it is seen, and what it shows.
void CanvasView::publish_layout() const {
    page_layout_focus(id_, focus_ && seen(*focus_) ? focus_->name.c_str() : "");
    for (const Control* c : w_.controls) {
        const Rect r = rect_of(*c);
        // The index may point past the end of the items, so it is checked before the item's text
        // is read; the caption is sent otherwise.
        const bool picked = c->kind == Kind::list_box && c->item_index >= 0 &&
                            c->item_index < static_cast<int>(c->items.size());
        page_layout(id_, id_of(*c), c->name.c_str(), r.x, r.y, r.w, r.h, seen(*c) ? 1 : 0,
                    picked ? c->items[static_cast<std::size_t>(c->item_index)].c_str()
                           : c->caption.c_str(),
                    static_cast<int>(c->items.size()));
    }
}

// What a later opaque control hides is left out, and of a window painted before only what
// changed is painted again: the pixels come out the same (the page's tests may ask for the
// plain way, to compare).
void CanvasView::paint_controls(const Rect& client, bool whole) {
    if (whole) page_begin(id_, client.w, client.h, w_.color);
    const double scale = page_pixel_scale(id_);
    std::vector<Draw> draws;
    collect(nullptr, client, draws);
    // Both lists, and hidden below, run parallel to draws: the same index means the same control.
    std::vector<Rect> touches, covers;
    touches.reserve(draws.size());
    covers.reserve(draws.size());
    for (const Draw& d : draws) {
        touches.push_back(touched(d));
        covers.push_back(painted_whole(d));
    }
    const std::vector<bool> hidden = paint_all_ ? std::vector<bool>(draws.size(), false)
                                                : hidden_by_later(touches, covers, scale);
    const Rect ring = focus_ && seen(*focus_) ? grown(rect_of(*focus_), 2) : Rect{};
    std::vector<Painted> now;
    now.reserve(draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Control* c = draws[i].c;
        // The focused control's reach takes in its ring, so that a change to the control also
        // repaints the ring around it.
        const Rect reach = c == focus_ ? bounding(touches[i], ring) : touches[i];
        // The scroll position and the pressed state are kept by the view, so they are recorded
        // beside the control's version to let the next paint compare them too.
        now.push_back({c, c->version, reach, draws[i].area,
                       c->kind == Kind::list_box ? list_top(*c) : 0, c == pressed_, hidden[i]});
    }
    std::vector<Rect> parts;
    if (!whole) {
        const bool ring_moved = ring.x != painted_ring_.x || ring.y != painted_ring_.y ||
                                ring.w != painted_ring_.w || ring.h != painted_ring_.h;
        whole = ring_moved;
        if (!whole) parts = changed_parts(painted_, now, whole);
        if (!whole) whole = !widen_parts(parts, client, scale);
        // The decision to paint whole came after the page_begin at the top was passed over, so it
        // is made up for here.
        if (whole) page_begin(id_, client.w, client.h, w_.color);
    }
    // A whole paint is one part covering the client area, which lets the same loop serve both
    // cases.
    if (whole) parts = {client};
    for (const Rect& part : parts) {
        if (!whole) page_begin_part(id_, part.x, part.y, part.w, part.h, w_.color);
        paint_part(draws, touches, hidden, part);
        // Drawn after the controls of the part, so that none of them covers the ring.
        if (!ring.empty() && overlap(ring, part)) {
            const Rect r = rect_of(*focus_);
            page_stroke(r.x - 2, r.y - 2, r.w + 4, r.h + 4, focus_ring, 2);
        }
    }
    painted_ = std::move(now);
    painted_ring_ = ring;
    painted_client_ = client;
    painted_color_ = w_.color;
}

// Every draw not hidden that reaches the part, each inside its panels.
void CanvasView::paint_part(const std::vector<Draw>& draws, const std::vector<Rect>& touches,
                            const std::vector<bool>& hidden, const Rect& part) {
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (hidden[i] || !overlap(touches[i], part)) continue;
        const Rect& area = draws[i].area;
        // The clip is the visible area of the enclosing panels, not the control's own place,
        // because touched() lets some drawing reach outside that place.
        page_clip(area.x, area.y, area.w, area.h);
        paint_one(draws[i]);
        page_unclip();
    }
}

// Each part widened by a device pixel at least, so that the page's clip of it, drawn on whole
// device pixels inside it, takes in every pixel the changes reach. False where the window's edge
// falls inside a device pixel: a whole paint blends into that pixel again each time, and only
// whole paints then come out the same.
bool CanvasView::widen_parts(std::vector<Rect>& parts, const Rect& client, double scale) {
    // Written this way round so that a scale that is not a number is refused as well as zero or
    // less.
    if (!(scale > 0)) return false;
    // At scale 1.5 a width of 400 gives 600 and is on the grid; 401 gives 601.5 and is not.
    auto on_grid = [scale](int v) {
        const float d = static_cast<float>(v) * static_cast<float>(scale);
        return d == std::floor(d);
    };
    if (!on_grid(client.w) || !on_grid(client.h)) return false;
    // The width of a device pixel in window units, rounded up: 1 at scale 2, and 3 at scale 0.4.
    const int by = std::max(1, static_cast<int>(std::ceil(1 / scale)));
    for (Rect& p : parts) p = intersect(grown(p, by), client);
    // Merged after widening, since parts that were apart may now meet.
    merge_parts(parts);
    return true;
}

// Every control the window shows, in painting order: each panel before what lies in it.
void CanvasView::collect(const Control* panel, const Rect& area, std::vector<Draw>& out) const {
    for (const Control* c : stacked(panel)) {
        if (!c->visible) continue;
        const Rect r = rect_of(*c);
        // An empty clip drops a panel together with its contents. Children get the panel's clip as
        // their area, so each nested panel can only narrow it.
        const Rect clip = intersect(r, area);
        if (clip.empty()) continue;
        Draw d{c, r, area};
        // Measured once here, because both touched() and paint_panel() need the width.
        if (c->kind == Kind::panel && !c->caption.empty())
            d.caption_width =
                page_text_width(shown_text(c->caption).c_str(), font_family(c->font.name),
                                c->font.size_px, c->font.bold ? 1 : 0, c->font.italic ? 1 : 0);
        out.push_back(d);
        if (c->kind == Kind::panel) collect(c, clip, out);
    }
}

// The part of the window a control's painting may reach: its place, and where a caption, a
// text's line, a thumb or a control too small for its frame reaches out of it.
Rect CanvasView::touched(const Draw& d) const {
    const Control& c = *d.c;
    const Rect& r = d.r;
    const int line = line_height(c.font);
    Rect t = r;
    int grow = 0;
    switch (c.kind) {
    case Kind::panel:
        if (!c.caption.empty()) t = bounding(r, {r.x + 8, r.y, d.caption_width + 4, line});
        if (r.w < 2 || r.h < line / 2 + 2) grow = 2;
        break;
    case Kind::label:
        if (c.frame_only) {
            if (r.w < 2 || r.h < 2) grow = 2;
        } else {
            // A disabled label has a white copy of its text one pixel right and down, so its reach
            // is one larger each way.
            const int shadow = c.enabled ? 0 : 1;
            t = bounding(r, {r.x, r.y, r.w + shadow, std::max(r.h, line) + shadow});
        }
        break;
    case Kind::button:
    case Kind::bitmap_button:
        t = bounding(r, {r.x, r.y, r.w, line + 2});
        if (r.w < 4 || r.h < 2) grow = 2;
        break;
    case Kind::list_box:
        t = bounding(r, list_thumb(c, r, list_top(c)));
        if (r.w < 6 || r.h < 4) grow = 6;
        break;
    case Kind::track_bar:
        // These 20 rows match paint_track: the thumb starts at mid - 8, which is 11 above the
        // middle, and the tick marks end at mid + 12, which is 9 below it.
        t = bounding(r, {r.x, r.y + r.h / 2 - 11, r.w, 20});
        if (r.w < 16) grow = 16;
        break;
    case Kind::gauge:
        if (r.w < 2 || r.h < 2) grow = 2;
        break;
    case Kind::edit:
    case Kind::picture:
        break;
    }
    // Nothing beyond the area counts, as paint_part clips the drawing to it.
    return intersect(grown(t, grow), d.area);
}

// The part of the window a control paints opaque whatever lay under it (empty: none).
Rect CanvasView::painted_whole(const Draw& d) const {
    // Must not claim more than is really painted: a control below would be left out and a gap
    // would show. The kinds under default fill their whole rectangle.
    const Control& c = *d.c;
    switch (c.kind) {
    case Kind::label:
        if (c.frame_only || c.transparent) return {};
        break;
    case Kind::track_bar:
        return {};
    case Kind::picture: {
        const Picture& pic = c.picture;
        // An unstretched picture smaller than its control leaves a border uncovered, so it does
        // not count as opaque.
        const bool fills = c.stretch || (pic.width >= d.r.w && pic.height >= d.r.h);
        if (pic.empty() || c.transparent || !fills) return {};
        break;
    }
    default:
        break;
    }
    return intersect(d.r, d.area);
}

void CanvasView::paint_one(const Draw& d) {
    const Control& c = *d.c;
    const Rect& r = d.r;
    switch (c.kind) {
    case Kind::panel:
        return paint_panel(c, r, d.caption_width);
    case Kind::button:
    case Kind::bitmap_button:
        return paint_button(c, r);
    case Kind::list_box:
        return paint_list(c, r);
    case Kind::edit:
        // The page's own input lies over it; under it, the field's white.
        page_fill(r.x, r.y, r.w, r.h, 0xFFFFFF);
        return page_stroke(r.x, r.y, r.w, r.h, button_dark, 1);
    case Kind::track_bar:
        return paint_track(c, r);
    case Kind::gauge:
        return paint_gauge(c, r);
    case Kind::picture:
        return paint_picture(c, r);
    case Kind::label:
        return paint_label(c, r);
    }
}

// A group box: an etched frame from the middle of its caption's line, the caption on it.
void CanvasView::paint_panel(const Control& c, const Rect& r, int caption_width) {
    page_fill(r.x, r.y, r.w, r.h, c.color);
    const int top = line_height(c.font) / 2;
    // The light frame is drawn one pixel right and down of the dark one, which gives the etched
    // look.
    page_stroke(r.x, r.y + top, r.w - 1, r.h - top - 1, darker(c.color), 1);
    page_stroke(r.x + 1, r.y + top + 1, r.w - 1, r.h - top - 1, lighter(c.color), 1);
    if (c.caption.empty()) return;
    const Rect cap{r.x + 8, r.y, caption_width + 4, line_height(c.font)};
    // Filled again with the panel's colour so that the frame does not run through the caption.
    page_fill(cap.x, cap.y, cap.w, cap.h, c.color);
    text_in(cap, c.caption, c.font, c.font.color, flag_centre);
}

void CanvasView::paint_label(const Control& c, const Rect& r) {
    if (c.frame_only) return page_stroke(r.x, r.y, r.w, r.h, c.font.color, 2);
    if (!c.transparent) page_fill(r.x, r.y, r.w, r.h, c.color);
    if (c.caption.empty()) return;
    const int flags = c.word_wrap ? flag_wrap : 0;
    if (!c.enabled) {
        // The white copy goes first, so that the grey text lies on top of its shadow.
        text_in({r.x + 1, r.y + 1, r.w, r.h}, c.caption, c.font, 0xFFFFFF, flags);
        return text_in(r, c.caption, c.font, greyed, flags);
    }
    text_in(r, c.caption, c.font, c.font.color, flags);
}

void CanvasView::paint_button(const Control& c, const Rect& r) {
    const bool down = pressed_ == &c;
    page_fill(r.x, r.y, r.w, r.h, button_face);
    page_stroke(r.x, r.y, r.w, r.h, button_dark, 1);
    if (!down) {
        page_fill(r.x + 1, r.y + 1, r.w - 2, 1, button_light);
        page_fill(r.x + 1, r.y + 1, 1, r.h - 2, button_light);
        page_fill(r.x + 1, r.y + r.h - 2, r.w - 2, 1, 0xC0C0C0);
    }
    // A pressed button loses its light edges and its text moves one pixel right and down.
    const Rect text{r.x + 2 + (down ? 1 : 0), r.y + 1 + (down ? 1 : 0), r.w - 4, r.h - 2};
    text_in(text, c.caption, c.font, c.enabled ? c.font.color : greyed, flag_centre | flag_middle);
}

void CanvasView::paint_list(const Control& c, const Rect& r) {
    page_fill(r.x, r.y, r.w, r.h, 0xFFFFFF);
    page_stroke(r.x, r.y, r.w, r.h, button_dark, 1);
    const int row_h = list_row_height(c);
    const int top = list_top(c);
    // The last row may be cut by the lower edge; the clip keeps it off the frame.
    page_clip(r.x + 1, r.y + 1, r.w - 2, r.h - 2);
    for (int i = top; i < static_cast<int>(c.items.size()); ++i) {
        const int y = r.y + 2 + (i - top) * row_h;
        if (y >= r.y + r.h) break;
        const bool picked = i == c.item_index;
        if (picked) page_fill(r.x + 2, y, r.w - 4, row_h, selection);
        text_in({r.x + 4, y + 1, r.w - 6, row_h}, c.items[static_cast<std::size_t>(i)], c.font,
                picked ? 0xFFFFFF : c.font.color, 0);
    }
    page_unclip();
    const Rect thumb = list_thumb(c, r, top);
    if (!thumb.empty()) page_fill(thumb.x, thumb.y, thumb.w, thumb.h, 0xA0A0A0);
}

void CanvasView::paint_track(const Control& c, const Rect& r) {
    // At least 1, so that a bar whose ends are equal does not divide by zero below.
    const int span = std::max(1, c.track_max - c.track_min);
    const int left = r.x + 8, width = r.w - 16;
    const int mid = r.y + r.h / 2 - 3;
    page_fill(left, mid - 2, width, 4, 0xFFFFFF);
    page_stroke(left, mid - 2, width, 4, button_dark, 1);
    for (int p = 0; p <= span; ++p) page_fill(left + width * p / span, mid + 8, 1, 4, 0x000000);
    const int pos = std::clamp(c.track_pos, c.track_min, c.track_max) - c.track_min;
    const int x = left + width * pos / span;
    page_fill(x - 5, mid - 8, 11, 16, button_face);
    page_stroke(x - 5, mid - 8, 11, 16, button_dark, 1);
}

void CanvasView::paint_gauge(const Control& c, const Rect& r) {
    page_fill(r.x, r.y, r.w, r.h, 0xFFFFFF);
    const int max = c.gauge_max;
    // The upper bound is raised to 0 for a negative maximum, because clamp needs its bounds in
    // order.
    const int pos = std::clamp(c.gauge_pos, 0, std::max(max, 0));
    if (max > 0 && pos > 0) {
        // Multiplied in 64 bits, since width times position can pass 32 bits. For a width of 102
        // and a position of 30 out of 120 the bar is 100 * 30 / 120 = 25 wide.
        const int w = static_cast<int>(static_cast<long long>(r.w - 2) * pos / max);
        page_fill(r.x + 1, r.y + 1, w, r.h - 2, c.gauge_color);
    }
    page_stroke(r.x, r.y, r.w, r.h, 0x000000, 1);
}

void CanvasView::paint_picture(const Control& c, const Rect& r) {
    const Picture& pic = c.picture;
    if (pic.empty()) return; // an empty picture shows what lies under it
    const int id = id_of(c);
    page_picture(id, static_cast<uint32_t>(c.version), pic.width, pic.height, pic.data(), r.x, r.y,
                 r.w, r.h, c.stretch ? 1 : 0, c.transparent ? 1 : 0);
}

void CanvasView::place_edit(const Control& c) {
    const Rect r = rect_of(c);
    const int id = id_of(c);
    page_edit(id, id_, r.x, r.y, r.w, r.h, seen(c) ? 1 : 0, shown_text(c.caption).c_str(),
              c.read_only ? 1 : 0, c.max_length, c.font.size_px, c.font.color);
}

// Looks from the top control down and cuts each to its panels' visible area, as painting does. A
// panel gives way to a control inside it at that point and is itself the answer when there is
// none. Disabled controls are returned too.
Control* CanvasView::hit_in(const Control* panel, const Rect& area, int x, int y) const {
    const std::vector<Control*> order = stacked(panel);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = *it;
        if (!c->visible) continue;
        const Rect r = intersect(rect_of(*c), area);
        if (!r.contains(x, y)) continue;
        if (c->kind == Kind::panel)
            if (Control* inner = hit_in(c, r, x, y)) return inner;
        return c;
    }
    return nullptr;
}

Control* CanvasView::by_id(int id) const {
    // Ids hold the window's number times 100000 plus the control's index: in window 2, 200003 is
    // control 3. An id from window 3 falls outside the range and gives nullptr.
    const int i = id - id_ * 100000;
    if (i < 0 || i >= static_cast<int>(w_.controls.size())) return nullptr;
    return w_.controls[static_cast<std::size_t>(i)];
}

Control* CanvasView::hit(int x, int y) const {
    if (!w_.visible) return nullptr;
    // The same fallback as in paint(), so that clicks are taken in the area that was painted.
    const int cw = w_.client_width > 0 ? w_.client_width : w_.width;
    const int ch = w_.client_height > 0 ? w_.client_height : w_.height;
    return hit_in(nullptr, {0, 0, cw, ch}, x, y);
}

} // namespace verusora::web
