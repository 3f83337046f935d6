#include "qt/window_view.h"

#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/zoom.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include <algorithm>
#include <map>

namespace verusora {

WindowWidget::WindowWidget(Qt::WindowFlags flags) : QWidget(nullptr, flags) {
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* e) {
    if (on_background_move) on_background_move();
    e->accept();
}

void WindowWidget::closeEvent(QCloseEvent* e) {
    if (on_close && !on_close())
        e->ignore();
    else
        e->accept();
}

WindowView::WindowView(Window& w, Qt::WindowFlags flags, InputSink& sink)
    : w_(w), widget_(std::make_unique<WindowWidget>(flags)) {
    build(sink);
    mirror();
}

void WindowView::build(InputSink& sink) {
    // Every widget first, then each into its panel: a panel may be registered after its children.
    for (Control* c : w_.controls) {
        auto* v = new ControlView(*c, widget_.get(), sink);
        index_[v] = views_.size();
        views_.push_back(v);
        by_control_[c] = v;
        by_widget_[v->widget()] = v;
    }
    for (ControlView* v : views_) {
        const Control* parent = v->control().parent;
        if (!parent) continue;
        auto it = by_control_.find(parent);
        if (it != by_control_.end()) v->widget()->setParent(it->second->widget());
    }
    for (ControlView* v : views_) v->mirror(true);
    restack(widget_.get());
    for (ControlView* v : views_)
        if (v->layer() == Layer::panel) restack(v->widget());
}

// Siblings lie in layers: graphic controls, then the other controls, then the panels. In a
// layer the one shown last is on top; of those never shown since the design, a larger panel
// lies under a smaller one in its area, else the registry's order holds.
bool WindowView::stacks_below(const ControlView* a, const ControlView* b) const {
    if (a->layer() != b->layer()) return a->layer() < b->layer();
    const Control& x = a->control();
    const Control& y = b->control();
    if (x.shown_order != y.shown_order) return x.shown_order < y.shown_order;
    if (a->layer() == Layer::panel) {
        long long ax = static_cast<long long>(x.width) * x.height;
        long long ay = static_cast<long long>(y.width) * y.height;
        if (ax != ay) return ax > ay;
    }
    return index_.at(a) < index_.at(b);
}

void WindowView::restack(QWidget* parent) {
    std::vector<ControlView*> now; // the parent's controls, bottom first
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            if (ControlView* v = by_widget_.count(w) ? by_widget_.at(w) : nullptr) now.push_back(v);
    std::vector<ControlView*> wanted = now;
    std::stable_sort(
        wanted.begin(), wanted.end(),
        [this](const ControlView* a, const ControlView* b) { return stacks_below(a, b); });
    if (wanted == now) return;
    for (ControlView* v : wanted) v->widget()->raise();
}

ControlView* WindowView::find(std::string_view name) const {
    const Control* c = w_.find(name);
    return c ? view_of(*c) : nullptr;
}

ControlView* WindowView::view_of(const Control& c) const {
    auto it = by_control_.find(&c);
    return it == by_control_.end() ? nullptr : it->second;
}

void WindowView::mirror() {
    for (ControlView* v : views_)
        if (v->mirror() && v->widget()->parentWidget()) restack(v->widget()->parentWidget());
    if (w_.version == seen_version_) return;
    seen_version_ = w_.version;
    widget_->setWindowTitle(display_text(w_.caption));
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, qt_color(w_.color));
    widget_->setPalette(pal);
    widget_->setFont(zoomed(qt_font(w_.font), zoom_));
    int cw = w_.client_width > 0 ? w_.client_width : w_.width;
    int ch = w_.client_height > 0 ? w_.client_height : w_.height;
    if (cw > 0 && ch > 0) widget_->setFixedSize(cw * zoom_, ch * zoom_);
}

void WindowView::set_zoom(int z) {
    if (z == zoom_) return;
    zoom_ = z;
    for (ControlView* v : views_) v->set_zoom(z);
    seen_version_ = ~0ull;
    mirror();
}

} // namespace verusora
