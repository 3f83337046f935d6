#pragma once
// One window of the model: a top-level widget holding a view of each of its controls, built
// from the registry. The window shows the model's client size, caption and colour.

#include "qt/control_view.h"
#include "shell/form/control.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace verusora {

class WindowWidget : public QWidget {
  public:
    explicit WindowWidget(Qt::WindowFlags flags);
    std::function<void()> on_background_move;
    // The user asks to close; return true to let the window close.
    std::function<bool()> on_close;
    // Full screen: the window model's own area, painted in its colour on black; a null
    // rectangle: the whole window in its colour.
    void set_surface(const QRect& r, const QColor& colour);

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    QRect surface_;
    QColor surface_colour_;
};

class WindowView {
  public:
    WindowView(Window& w, Qt::WindowFlags flags, InputSink& sink);

    Window& model() const { return w_; }
    WindowWidget* widget() const { return widget_.get(); }
    // The control's view, built now if its panel has not been shown yet.
    ControlView* find(std::string_view name);
    ControlView* view_of(const Control& c);
    const std::vector<ControlView*>& views() const { return views_; } // those built

    // Copies every control that changed, then the window's own properties.
    void mirror();
    // Shows the window and every control at a whole-number zoom of the design.
    void set_zoom(int z);
    // Fills a window of SIZE with black and shows the design at SCALE in it.
    void set_full_screen(const ViewScale& scale, QSize size);
    bool full_screen() const { return !full_size_.isEmpty(); }
    const ViewScale& scale() const { return scale_; }
    // The design's own size: the client size start-up gave the window, else the design's.
    QSize design_size() const;
    // The window's size at its scale; a hidden window's widget may learn it only when shown.
    QSize shown_size() const;

  private:
    // The controls of a panel never shown get their widgets when it first shows.
    void build_children(const Control* panel);
    ControlView* build_one(Control& c);
    bool stacks_below(const ControlView* a, const ControlView* b) const;
    void restack(QWidget* parent);
    void restack_pending();

    Window& w_;
    InputSink& sink_;
    std::unique_ptr<WindowWidget> widget_;
    std::vector<ControlView*> views_; // owned by the widgets they sit in, in building order
    std::unordered_map<const Control*, ControlView*> by_control_;
    std::unordered_map<const QWidget*, ControlView*> by_widget_;
    std::unordered_map<const Control*, std::size_t> index_;              // place in the registry
    std::unordered_map<const Control*, std::vector<Control*>> children_; // null: the window's
    std::vector<const Control*> unbuilt_panels_; // panels whose controls wait for their show
    // Controls shown while their parent was hidden or they lay outside it: their siblings are
    // restacked once it matters.
    std::vector<ControlView*> pending_;
    uint64_t seen_version_ = ~0ull;
    ViewScale scale_;
    QSize full_size_; // empty while windowed
    void rescale(const ViewScale& s, QSize full);
};

} // namespace verusora
