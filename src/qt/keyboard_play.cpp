#include "qt/keyboard_play.h"

#include "qt/control_view.h"
#include "qt/game_view.h"
#include "qt/window_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <string>

namespace verusora {
namespace {

// A frame round the focused control: dark outside, bright inside, so it shows on the teal
// window, the white message line and the black panels alike.
class FocusRing : public QWidget {
  public:
    explicit FocusRing(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(QPen(QColor(0xFF, 0x90, 0x00), 2));
        p.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
};

bool takes_focus(const Control& c) {
    return c.kind == Kind::button || c.kind == Kind::bitmap_button || c.kind == Kind::list_box ||
           c.kind == Kind::edit || c.kind == Kind::track_bar;
}

// The panel a control sits in, the nearest one up its parents.
const Control* panel_of(const Control& c) {
    for (const Control* p = c.parent; p; p = p->parent)
        if (p->kind == Kind::panel) return p;
    return nullptr;
}

bool is_technique(const std::string& name) {
    return name.size() >= 2 && name[0] == 'w' &&
           std::all_of(name.begin() + 1, name.end(), [](char ch) { return std::isdigit(ch); });
}

bool is_target(const std::string& name) {
    return name.size() == 2 && name[0] == 'e' && name[1] >= '1' && name[1] <= '4';
}

// The buttons that lead back out of a panel.
bool is_way_back(const std::string& caption) {
    for (const char* c : {"出る", "＞出る", "Cancel", "さがる", "とじる"})
        if (caption == c) return true;
    return false;
}

} // namespace

QString key_help_line() {
    return QStringLiteral("Tab・矢印 えらぶ　Enter 押す　Esc もどる　Z すすむ　X さがる　"
                          "A・S・D 戦闘　1～9 技　Shift・F 早送り　F10 設定・ほか");
}

QString key_help_text() {
    return QStringLiteral("キー：Tab・矢印 えらぶ　Enter・Space 押す　Esc もどる　Z すすむ　"
                          "X さがる　A・S・D 戦闘　1～9 技　Shift・F 早送り　F10 設定　"
                          "F12 撮影　Ctrl＋＝・－・0 大きさ");
}

KeyboardPlay::KeyboardPlay(GameView& game, WindowView& window)
    : QObject(window.widget()), game_(game), window_(window), ring_(new FocusRing(window.widget())),
      follow_(new QTimer(this)) {
    // Buttons never take the focus by themselves: only this class gives it, and draws it. A
    // list or field clicked keeps it, and the ring follows.
    for (ControlView* v : window_.views())
        if (takes_focus(v->control()))
            v->widget()->setFocusPolicy(qobject_cast<QPushButton*>(v->widget()) ? Qt::NoFocus
                                                                                : Qt::ClickFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (ControlView* v : window_.views())
            if (now && v->widget() == now && v != focus_) {
                focus_ = v;
                refresh();
            }
    });
    connect(follow_, &QTimer::timeout, this, [this] { refresh(); });
}

KeyboardPlay::~KeyboardPlay() = default;

// Seen and usable: shown with all its panels, enabled, and not covered by another panel.
bool KeyboardPlay::usable(const ControlView* v) const {
    QWidget* w = v->widget();
    if (!takes_focus(v->control()) || !w->isVisible() || !w->isEnabled()) return false;
    QWidget* top = window_.widget();
    QWidget* at = top->childAt(w->mapTo(top, w->rect().center()));
    for (; at; at = at->parentWidget())
        if (at == w) return true;
    return false;
}

std::vector<ControlView*> KeyboardPlay::reachable() const {
    std::vector<ControlView*> out;
    for (ControlView* v : window_.views())
        if (usable(v)) out.push_back(v);
    auto latest = [](const ControlView* v) {
        const Control* p = panel_of(v->control());
        return p ? p->shown_order : 0;
    };
    QWidget* top = window_.widget();
    std::stable_sort(out.begin(), out.end(), [&](const ControlView* a, const ControlView* b) {
        if (latest(a) != latest(b)) return latest(a) > latest(b);
        QPoint pa = a->widget()->mapTo(top, QPoint(0, 0));
        QPoint pb = b->widget()->mapTo(top, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return out;
}

void KeyboardPlay::refresh() {
    if (focus_ && !usable(focus_)) focus(nullptr);
    if (!focus_) {
        follow_->stop(); // nothing to follow: the game is not woken for it
        return ring_->hide();
    }
    if (!follow_->isActive()) follow_->start(50);
    QWidget* w = focus_->widget();
    QRect r(w->mapTo(window_.widget(), QPoint(0, 0)), w->size());
    r = r.adjusted(-3, -3, 3, 3).intersected(window_.widget()->rect());
    if (ring_->geometry() != r) ring_->setGeometry(r);
    // Over every control, which a panel shown since may have raised above it.
    const QObjectList& siblings = window_.widget()->children();
    auto top = std::find_if(siblings.rbegin(), siblings.rend(),
                            [](const QObject* o) { return o->isWidgetType(); });
    if (top == siblings.rend() || *top != ring_) ring_->raise();
    ring_->show();
}

void KeyboardPlay::focus(ControlView* v) {
    if (v == focus_) return;
    focus_ = v;
    QWidget* typing = nullptr;
    if (v && !qobject_cast<QPushButton*>(v->widget())) typing = v->widget();
    if (typing) {
        // Given as a click gives it: a list then keeps its row, where the keyboard's focus
        // reason would make its first row current and the key's release would pick it.
        typing->setFocus(Qt::MouseFocusReason);
    } else if (QWidget* f = QApplication::focusWidget(); f && f->window() == window_.widget()) {
        f->clearFocus();
    }
    // Pointing at a control is what the mouse does on the way to it: a technique is chosen so.
    if (v && v->control().on_mouse_move) v->send_event(Event::mouse_move);
    refresh();
}

void KeyboardPlay::move(int by) {
    std::vector<ControlView*> all = reachable();
    if (all.empty()) return focus(nullptr);
    auto it = std::find(all.begin(), all.end(), focus_);
    int n = static_cast<int>(all.size());
    int at =
        it == all.end() ? (by > 0 ? 0 : n - 1) : (static_cast<int>(it - all.begin()) + by + n) % n;
    focus(all[at]);
}

void KeyboardPlay::press(ControlView* v) {
    if (!v || !usable(v)) return;
    if (auto* b = qobject_cast<QPushButton*>(v->widget())) {
        b->click();
    } else if (auto* list = qobject_cast<QListWidget*>(v->widget())) {
        if (list->currentRow() >= 0) emit list->clicked(list->currentIndex());
    }
}

ControlView* KeyboardPlay::way_back() const {
    for (ControlView* v : reachable())
        if (qobject_cast<QPushButton*>(v->widget()) && is_way_back(v->control().caption)) return v;
    return nullptr;
}

ControlView* KeyboardPlay::by_name(const char* name) const {
    ControlView* v = window_.find(name);
    return v && usable(v) ? v : nullptr;
}

// The n-th (1-based) technique button of the open menu, or target of the target choice.
ControlView* KeyboardPlay::numbered(int n) const {
    int seen = 0;
    for (ControlView* v : reachable()) {
        const std::string& name = v->control().name;
        if ((is_technique(name) || is_target(name)) && ++seen == n) return v;
    }
    return nullptr;
}

bool KeyboardPlay::key(QKeyEvent* e) {
    if (game_.blocked()) return true; // nothing is taken while the game types or waits
    refresh();                        // a focus covered since the last look is gone
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool in_edit = focus_ && focus_->control().kind == Kind::edit;
    const bool in_list = focus_ && focus_->control().kind == Kind::list_box;
    const bool in_bar = focus_ && focus_->control().kind == Kind::track_bar;
    switch (e->key()) {
    case Qt::Key_Tab:
        return move(1), true;
    case Qt::Key_Backtab:
        return move(-1), true;
    case Qt::Key_Right:
        if (in_edit || in_bar) return false;
        return move(1), true;
    case Qt::Key_Left:
        if (in_edit || in_bar) return false;
        return move(-1), true;
    case Qt::Key_Down:
        if (in_list) return false;
        return move(1), true;
    case Qt::Key_Up:
        if (in_list) return false;
        return move(-1), true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (in_edit) return move(1), true;
        return press(focus_), true;
    case Qt::Key_Space:
        if (in_edit) return false;
        return press(focus_), true;
    case Qt::Key_Escape:
        return press(way_back()), true;
    default:
        break;
    }
    if (in_edit) return false;
    struct Binding {
        int key;
        const char* control;
    };
    static constexpr Binding bindings[] = {
        {Qt::Key_Z, "Button27"}, {Qt::Key_X, "Button16"}, // dungeon: すすむ, さがる
        {Qt::Key_A, "w1_b"},     {Qt::Key_S, "w2_b"},     {Qt::Key_D, "w3_b"}, // battle menus
    };
    for (const Binding& b : bindings)
        if (e->key() == b.key) {
            if (ControlView* v = by_name(b.control)) press(v);
            return true;
        }
    if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9) {
        if (ControlView* v = numbered(e->key() - Qt::Key_0)) focus(v), press(v);
        return true;
    }
    return false;
}

} // namespace verusora
