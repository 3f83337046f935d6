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
    ControlView* find(std::string_view name) const;
    ControlView* view_of(const Control& c) const;
    const std::vector<ControlView*>& views() const { return views_; }

    // Copies every control that changed, then the window's own properties.
    void mirror();
    // Shows the window and every control at a whole-number zoom of the design.
    void set_zoom(int z);
    int zoom() const { return zoom_; }

  private:
    void build(InputSink& sink);
    bool stacks_below(const ControlView* a, const ControlView* b) const;
    void restack(QWidget* parent);

    Window& w_;
    std::unique_ptr<WindowWidget> widget_;
    std::vector<ControlView*> views_; // owned by the widgets they sit in
    std::unordered_map<const Control*, ControlView*> by_control_;
    std::unordered_map<const QWidget*, ControlView*> by_widget_;
    std::unordered_map<const ControlView*, std::size_t> index_; // place in the registry
    uint64_t seen_version_ = ~0ull;
    int zoom_ = 1;
};

} // namespace verusora
