#pragma once
// One window of the model drawn on its canvas in the page: every control the model shows, in
// the desktop's stacking order, each inside its panel, repainted whenever the window changed.
// It also finds the control under a point, the way the desktop's widgets take the mouse.

#include "shell/form/control.h"
#include "web/rect.h"
#include "web/repaint.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace verusora::web {

// The page's family for one of the game's font names.
int font_family(const std::string& name);
// The text as the page shows it: CR (or CR LF) breaks a line, and the bytes that are no
// CP932 character (U+F700..U+F7FF) are not drawn.
std::string shown_text(const std::string& utf8);

// The rows a list box shows at once, and the height of one, for its font.
int list_row_height(const Control& list);

class CanvasView {
  public:
    CanvasView(Window& w, int id);

    Window& model() const { return w_; }
    int id() const { return id_; }
    // Paints when the window changed since the last paint; `force` paints anyway.
    void paint(bool force = false);
    // The control whose widget takes the mouse at x, y; null over the window's background.
    Control* hit(int x, int y) const;
    // The control's place in the window, and whether it can be seen at all.
    Rect rect_of(const Control& c) const;
    bool seen(const Control& c) const;
    // The siblings of a panel (null: the window's own controls), bottom first.
    std::vector<Control*> stacked(const Control* panel) const;

    // What the page draws over the model: the keyboard's focus ring and a pressed button.
    void set_focus(const Control* c);
    const Control* focus() const { return focus_; }
    void set_pressed(const Control* c);
    // The first row a list shows: where the player scrolled it, moved to show a selection
    // that changed.
    int list_top(const Control& list) const;
    // Scrolls the list by rows (the wheel, a finger's drag).
    void scroll_list(const Control& list, int rows);
    // The page's name of a control (its pictures and fields), and back.
    int id_of(const Control& c) const { return id_ * 100000 + static_cast<int>(index_.at(&c)); }
    Control* by_id(int id) const;

  private:
    // One control to paint: its place, and the part of the window its panels leave it.
    struct Draw {
        const Control* c;
        Rect r;
        Rect area;
        int caption_width = 0; // a panel's caption
    };
    bool stacks_below(const Control* a, const Control* b) const;
    void paint_controls(const Rect& client, bool whole);
    void paint_part(const std::vector<Draw>& draws, const std::vector<Rect>& touches,
                    const std::vector<bool>& hidden, const Rect& part);
    static bool widen_parts(std::vector<Rect>& parts, const Rect& client, double scale);
    void collect(const Control* panel, const Rect& area, std::vector<Draw>& out) const;
    Rect touched(const Draw& d) const;
    Rect painted_whole(const Draw& d) const;
    void paint_one(const Draw& d);
    void paint_panel(const Control& c, const Rect& r, int caption_width);
    void paint_label(const Control& c, const Rect& r);
    void paint_button(const Control& c, const Rect& r);
    void paint_list(const Control& c, const Rect& r);
    void paint_track(const Control& c, const Rect& r);
    void paint_gauge(const Control& c, const Rect& r);
    void paint_picture(const Control& c, const Rect& r);
    void place_edit(const Control& c);
    void publish_layout() const;
    Control* hit_in(const Control* panel, const Rect& area, int x, int y) const;

    Window& w_;
    int id_;
    std::unordered_map<const Control*, std::size_t> index_;
    std::unordered_map<const Control*, std::vector<Control*>> children_;
    struct ListView {
        int top = 0;
        int seen_index = -2; // the selection last brought into view
    };
    mutable std::unordered_map<const Control*, ListView> lists_;
    uint64_t painted_changes_ = ~0ull;
    bool shown_ = false;
    const Control* focus_ = nullptr;
    const Control* pressed_ = nullptr;
    bool dirty_ = true;
    bool layout_wanted_ = false;
    bool paint_all_ = false;
    // What the last paint showed, to paint again only what changed.
    std::vector<Painted> painted_;
    Rect painted_ring_, painted_client_;
    uint32_t painted_color_ = 0;
};

} // namespace verusora::web
