#include "qt/keyboard_play.h"

#include "front/key_help.h"
#include "qt/control_view.h"
#include "qt/game_view.h"
#include "qt/window_view.h"
#include "qt/zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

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

// X keycodes (evdev's plus 8) of the keys keyboard play reads by place.
Key key_at(quint32 keycode) {
    if (keycode >= 10 && keycode <= 18)
        return static_cast<Key>(static_cast<int>(Key::digit_1) + static_cast<int>(keycode - 10));
    switch (keycode) {
    case 38:
        return Key::a;
    case 39:
        return Key::s;
    case 40:
        return Key::d;
    case 41:
        return Key::f;
    case 52:
        return Key::z;
    case 53:
        return Key::x;
    default:
        return Key::other;
    }
}

Key printable(int qt_key) {
    if (qt_key >= Qt::Key_1 && qt_key <= Qt::Key_9)
        return static_cast<Key>(static_cast<int>(Key::digit_1) + (qt_key - Qt::Key_1));
    switch (qt_key) {
    case Qt::Key_A:
        return Key::a;
    case Qt::Key_S:
        return Key::s;
    case Qt::Key_D:
        return Key::d;
    case Qt::Key_F:
        return Key::f;
    case Qt::Key_Z:
        return Key::z;
    case Qt::Key_X:
        return Key::x;
    default:
        return Key::other;
    }
}

} // namespace

QString key_help_line() {
    return QString::fromStdString(keyboard_help_line());
}

QString key_help_text() {
    return QString::fromStdString(keyboard_help_text() + "\n" + pad_help_line());
}

Key key_of(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Key::tab;
    case Qt::Key_Left:
        return Key::left;
    case Qt::Key_Right:
        return Key::right;
    case Qt::Key_Up:
        return Key::up;
    case Qt::Key_Down:
        return Key::down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::enter;
    case Qt::Key_Space:
        return Key::space;
    case Qt::Key_Escape:
        return Key::escape;
    case Qt::Key_Shift:
        return Key::shift;
    default:
        break;
    }
    // The keypad's digits are told by Qt's key; the main rows by their place.
    if (!(e.modifiers() & Qt::KeypadModifier))
        if (const Key k = key_at(e.nativeScanCode()); k != Key::other) return k;
    return printable(e.key());
}

Mods mods_of(const QKeyEvent& e) {
    const Qt::KeyboardModifiers m = e.modifiers();
    return {(m & Qt::ShiftModifier) != 0 || e.key() == Qt::Key_Backtab,
            (m & Qt::ControlModifier) != 0, (m & Qt::AltModifier) != 0,
            (m & Qt::MetaModifier) != 0};
}

KeyboardPlay::KeyboardPlay(GameView& game, WindowView& window, Hurry* hurry)
    : QObject(window.widget()), game_(game), window_(window), play_(window.model(), hurry),
      ring_(new FocusRing(window.widget())) {
    // Buttons never take Qt's focus: keyboard play gives it, and draws it. A list or field
    // clicked keeps it, and the ring follows.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (ControlView* v : window_.views())
            if (now && v->widget() == now && &v->control() != play_.focus) {
                focus_on(play_, &v->control());
                place_ring();
            }
    });
}

KeyboardPlay::~KeyboardPlay() = default;

ControlView* KeyboardPlay::focused() const {
    if (!play_.focus || buttons_.count(play_.focus)) return nullptr;
    return window_.view_of(*play_.focus);
}

std::vector<ControlView*> KeyboardPlay::reachable() const {
    std::vector<ControlView*> out;
    for (Control* c : verusora::reachable(play_))
        if (ControlView* v = buttons_.count(c) ? nullptr : window_.view_of(*c)) out.push_back(v);
    return out;
}

void KeyboardPlay::add_button(QPushButton* b, Control& panel, QRect place) {
    Control& c = add_extra(play_, panel, b->objectName().toStdString(),
                           {place.x(), place.y(), place.width(), place.height()});
    buttons_[&c] = b;
}

void KeyboardPlay::refresh() {
    // Only the blinking mark changed: nothing the focus depends on.
    const Window& w = window_.model();
    if (w.changes - w.blind_changes == seen_changes_) return;
    seen_changes_ = w.changes - w.blind_changes;
    carry_out(settle(play_));
}

void KeyboardPlay::place_ring() {
    const std::optional<Rect> at = ring_rect(play_);
    if (!at || at->empty()) return ring_->hide();
    const ViewScale& scale = window_.scale();
    QRect r = zoomed(QRect(at->left, at->top, at->width, at->height), scale.factor)
                  .translated(scale.origin);
    r = r.adjusted(-3, -3, 3, 3).intersected(window_.widget()->rect());
    if (ring_->geometry() != r) ring_->setGeometry(r);
    // Over every control, which a panel shown since may have raised above it.
    const QObjectList& siblings = window_.widget()->children();
    auto top = std::find_if(siblings.rbegin(), siblings.rend(),
                            [](const QObject* o) { return o->isWidgetType(); });
    if (top == siblings.rend() || *top != ring_) ring_->raise();
    ring_->show();
}

// A list, field or bar typed into holds Qt's focus; with a button focused no widget has it.
void KeyboardPlay::give_toolkit_focus() {
    QWidget* typing = nullptr;
    if (ControlView* v = focused(); v && !qobject_cast<QPushButton*>(v->widget()))
        typing = v->widget();
    if (typing) {
        // Given as a click gives it: a list then keeps its row, where the keyboard's focus
        // reason would make its first row current and the key's release would pick it.
        if (QApplication::focusWidget() != typing) typing->setFocus(Qt::MouseFocusReason);
    } else if (QWidget* f = QApplication::focusWidget(); f && f->window() == window_.widget()) {
        f->clearFocus();
    }
}

// The deed through the widgets, as the mouse would do it.
void KeyboardPlay::carry_out(const KeyDeed& d) {
    if (d.focus_moved) give_toolkit_focus();
    place_ring();
    if (d.hurry_changed && on_hurry_changed) on_hurry_changed();
    if (d.point)
        if (ControlView* v = window_.view_of(*d.point)) v->send_event(Event::mouse_move);
    if (!d.press) return;
    if (auto own = buttons_.find(d.press); own != buttons_.end()) return own->second->click();
    ControlView* v = window_.view_of(*d.press);
    if (!v) return;
    if (auto* b = qobject_cast<QPushButton*>(v->widget())) {
        b->click();
    } else if (auto* list = qobject_cast<QListWidget*>(v->widget())) {
        if (list->currentRow() >= 0) emit list->clicked(list->currentIndex());
    } else {
        v->send_event(Event::click); // a picture that is the screen's button
    }
}

bool KeyboardPlay::key(QKeyEvent* e) {
    const KeyDeed d = key_down(play_, key_of(*e), mods_of(*e), game_.blocked());
    carry_out(d);
    return d.used;
}

void KeyboardPlay::key_released(QKeyEvent* e) {
    key_up(play_, key_of(*e));
}

bool KeyboardPlay::pad(PadButton b) {
    const PadDeed d = pad_down(play_, b, game_.blocked());
    carry_out(d.keys);
    if (d.keys.own_move != Key::other) move_own(d.keys.own_move); // a pad types no key
    return d.open_settings;
}

// The focused list or bar moves itself as by the arrow key: the widget is handed the key.
void KeyboardPlay::move_own(Key k) {
    ControlView* v = focused();
    if (!v) return;
    const int arrow = k == Key::up     ? Qt::Key_Up
                      : k == Key::down ? Qt::Key_Down
                      : k == Key::left ? Qt::Key_Left
                                       : Qt::Key_Right;
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(t, arrow, Qt::NoModifier);
        QCoreApplication::sendEvent(v->widget(), &e);
    }
}

void KeyboardPlay::pad_released(PadButton b) {
    pad_up(play_, b);
}

} // namespace verusora
