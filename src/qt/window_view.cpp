/*
 * Keeps a top-level widget in step with one model window, with a child view for each control built
 * so far. The constructor indexes the registry, groups controls by parent and builds downwards
 * from the window, leaving the contents of hidden panels for later. mirror() is the repeated step:
 * it updates built views, builds panels that have become visible, copies the window's own
 * properties if its version moved, and settles the stacking last. Looking up a control can also
 * build the panels above it.
 */
#include "qt/window_view.h"

#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/zoom.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include <algorithm>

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
    // Without a handler the window simply closes; a handler returning false keeps it open.
    if (on_close && !on_close())
        e->ignore();
    else
        e->accept();
}

WindowView::WindowView(Window& w, Qt::WindowFlags flags, InputSink& sink)
    : w_(w), sink_(sink), widget_(std::make_unique<WindowWidget>(flags)) {
    for (std::size_t i = 0; i < w_.controls.size(); ++i) index_[w_.controls[i]] = i;
    // A panel may be registered after its children; one outside the registry is no panel.
    for (Control* c : w_.controls)
        children_[c->parent && index_.count(c->parent) ? c->parent : nullptr].push_back(c);
    // The maps must be complete by now: building reads children_, and restacking looks up every
    // control in index_.
    build_children(nullptr);
    mirror();
}

ControlView* WindowView::build_one(Control& c) {
    QWidget* parent = widget_.get();
    // A parent without a view, such as one outside the registry, leaves the control directly on
    // the window's widget.
    if (auto it = by_control_.find(c.parent); c.parent && it != by_control_.end())
        parent = it->second->widget();
    auto* v = new ControlView(c, parent, sink_);
    if (zoom_ != 1) v->set_zoom(zoom_); // a panel first shown after a zoom
    views_.push_back(v);
    by_control_[&c] = v;
    by_widget_[v->widget()] = v;
    v->mirror(true);
    return v;
}

// Builds all the siblings and stacks them before going down into the visible panels. Hidden panels
// with children wait in unbuilt_panels_. The panel's own view must exist already, since at()
// throws otherwise.
void WindowView::build_children(const Control* panel) {
    auto it = children_.find(panel);
    if (it == children_.end()) return;
    std::vector<const Control*> shown_panels;
    for (Control* c : it->second) {
        build_one(*c);
        if (c->kind != Kind::panel || !children_.count(c)) continue;
        (c->visible ? shown_panels : unbuilt_panels_).push_back(c);
    }
    restack(panel ? by_control_.at(panel)->widget() : widget_.get());
    for (const Control* p : shown_panels) build_children(p);
}

// As every view stacks them (front/stacking.h).
bool WindowView::stacks_below(const ControlView* a, const ControlView* b) const {
    return verusora::stacks_below(a->control(), index_.at(&a->control()), b->control(),
                                  index_.at(&b->control()));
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
    // Saves raising every widget when the order is already right.
    if (wanted == now) return;
    // Raising from the bottom up gives the order: after A, B, C have been raised in turn, C is on
    // top.
    for (ControlView* v : wanted) v->widget()->raise();
}

ControlView* WindowView::find(std::string_view name) {
    const Control* c = w_.find(name);
    return c ? view_of(*c) : nullptr;
}

ControlView* WindowView::view_of(const Control& c) {
    if (auto it = by_control_.find(&c); it != by_control_.end()) return it->second;
    if (!index_.count(&c)) return nullptr;
    // Not built yet: its panel has never shown. Build the panels down to it.
    const Control* panel = c.parent;
    // The recursion builds from the outermost panel inwards, so the panel's own widget exists
    // before its children need it.
    if (!panel || !view_of(*panel)) return nullptr;
    // Only a panel still waiting is built; a second build would give its controls duplicate
    // widgets.
    if (std::erase(unbuilt_panels_, panel) > 0) build_children(panel);
    auto it = by_control_.find(&c);
    return it == by_control_.end() ? nullptr : it->second;
}

void WindowView::mirror() {
    for (ControlView* v : views_)
        if (v->mirror()) pending_.push_back(v);
    // Indexed because build_children may append hidden inner panels to this vector. After an erase
    // i stays put: from [A, B], building A with a hidden inner panel C leaves [B, C], and B is
    // next at 0.
    for (std::size_t i = 0; i < unbuilt_panels_.size();) {
        const Control* panel = unbuilt_panels_[i];
        if (!panel->visible) {
            ++i;
            continue;
        }
        unbuilt_panels_.erase(unbuilt_panels_.begin() + static_cast<std::ptrdiff_t>(i));
        build_children(panel);
    }
    if (w_.version != seen_version_) {
        seen_version_ = w_.version;
        widget_->setWindowTitle(display_text(w_.caption));
        QPalette pal = widget_->palette();
        pal.setColor(QPalette::Window, qt_color(w_.color));
        widget_->setPalette(pal);
        widget_->setFont(zoomed(qt_font(w_.font), zoom_));
        // A client size that is not positive falls back to the window's outer size.
        int cw = w_.client_width > 0 ? w_.client_width : w_.width;
        int ch = w_.client_height > 0 ? w_.client_height : w_.height;
        if (cw > 0 && ch > 0) widget_->setFixedSize(cw * zoom_, ch * zoom_);
    }
    restack_pending();
}

// A control just shown goes on top of its siblings, once that can be seen: a control parked
// outside its panel, or in a hidden one, costs no sorting while it blinks there.
void WindowView::restack_pending() {
    std::vector<QWidget*> done;
    // Returning true drops the view from the queue; false keeps it for a later mirror(). `done`
    // makes several controls shown in one parent cost a single sort.
    std::erase_if(pending_, [&](ControlView* v) {
        if (!v->control().visible) return true; // its next show counts again
        QWidget* parent = v->widget()->parentWidget();
        // isVisibleTo asks about the parent relative to the window, so the answer does not depend
        // on the window itself being on screen.
        bool seen = parent == widget_.get() || parent->isVisibleTo(widget_.get());
        if (!seen || !parent->rect().intersects(v->widget()->geometry())) return false;
        if (std::find(done.begin(), done.end(), parent) == done.end()) {
            restack(parent);
            done.push_back(parent);
        }
        return true;
    });
}

void WindowView::set_zoom(int z) {
    if (z == zoom_) return;
    zoom_ = z;
    for (ControlView* v : views_) v->set_zoom(z);
    // The model has not changed, so its version is made to look unseen; otherwise mirror() would
    // skip the font and the fixed size.
    seen_version_ = ~0ull;
    mirror();
}

} // namespace verusora
