#include "qt/window_view.h"

#include "qt/display_text.h"
#include "qt/fonts.h"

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
        views_.push_back(v);
        by_control_[c] = v;
    }
    for (ControlView* v : views_) {
        const Control* parent = v->control().parent;
        if (!parent) continue;
        auto it = by_control_.find(parent);
        if (it != by_control_.end()) v->widget()->setParent(it->second->widget());
    }
    stack_initially();
    for (ControlView* v : views_) v->mirror(true);
}

// Within each parent: graphic controls, then the other controls, then the panels, a larger
// panel under a smaller one that sits in its area; otherwise in the order of the registry.
void WindowView::stack_initially() {
    std::vector<ControlView*> order = views_;
    std::stable_sort(order.begin(), order.end(), [](ControlView* a, ControlView* b) {
        if (a->layer() != b->layer()) return a->layer() < b->layer();
        if (a->layer() != Layer::panel) return false;
        const Control& x = a->control();
        const Control& y = b->control();
        return static_cast<long long>(x.width) * x.height >
               static_cast<long long>(y.width) * y.height;
    });
    for (ControlView* v : order) v->widget()->raise();
}

// A control that is shown comes to the front of its layer among its siblings.
void WindowView::bring_to_front_of_layer(ControlView& v) {
    QWidget* w = v.widget();
    QWidget* parent = w->parentWidget();
    if (!parent) return;
    const int layer = static_cast<int>(v.layer());
    for (QObject* o : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(o);
        if (!sibling || sibling == w) continue;
        QVariant l = sibling->property("verusora_layer");
        if (l.isValid() && l.toInt() > layer) {
            w->stackUnder(sibling);
            return;
        }
    }
    w->raise();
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
        if (v->mirror()) bring_to_front_of_layer(*v);
    if (w_.version == seen_version_) return;
    seen_version_ = w_.version;
    widget_->setWindowTitle(display_text(w_.caption));
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, qt_color(w_.color));
    widget_->setPalette(pal);
    widget_->setFont(qt_font(w_.font));
    int cw = w_.client_width > 0 ? w_.client_width : w_.width;
    int ch = w_.client_height > 0 ? w_.client_height : w_.height;
    if (cw > 0 && ch > 0) widget_->setFixedSize(cw, ch);
}

} // namespace verusora
