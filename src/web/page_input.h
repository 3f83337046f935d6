#pragma once
// The player's mouse, touch and fields on a window's canvas, handed to the core as the
// desktop's widgets hand them: a press and a release over the same control is a click, a list
// picks the row under the release, a track bar follows the pointer, a move over a control with
// a mouse-move handler runs it and a move over the background runs the window's.

#include "shell/game.h"
#include "web/canvas_view.h"
#include "web/page_event.h"

namespace verusora::web {

class PageInput {
  public:
    PageInput(Game& g, CanvasView& view) : g_(g), view_(view) {}

    // A mouse, touch or field event of this window.
    void handle(const PageEvent& e);
    // A wait began: what was held is let go, as the desktop loses a press under a box.
    void release();

  private:
    void down(const PageEvent& e);
    void up(const PageEvent& e);
    void move(const PageEvent& e);
    void slide(Control& bar, int x);
    int row_at(const Control& list, int y) const;

    Game& g_;
    CanvasView& view_;
    Control* pressed_ = nullptr; // the control a left press began on
    int pressed_row_ = -1;
    Control* sliding_ = nullptr;
    int drag_from_y_ = 0;  // a press on a list: where it began, for a finger's scroll
    bool dragged_ = false; // the press scrolled its list and is no pick
};

} // namespace verusora::web
