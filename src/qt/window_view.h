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

  protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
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
    int zoom() const { return zoom_; }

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
    int zoom_ = 1;
};

} // namespace verusora
