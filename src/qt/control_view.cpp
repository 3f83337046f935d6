#include "qt/control_view.h"

#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/painted_control.h"
#include "qt/zoom.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

namespace verusora {
namespace {

void mirror_button(const Control& c, const QString& text, QPushButton* b) {
    if (b->text() != text) b->setText(text);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Active, QPalette::ButtonText, qt_color(c.font.color));
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, qt_color(c.font.color));
    b->setPalette(pal);
}

void mirror_list(const Control& c, std::vector<std::string>& shown_items, QListWidget* list) {
    QSignalBlocker block(list);
    if (shown_items != c.items) {
        list->clear();
        for (const std::string& row : c.items) list->addItem(display_text(row));
        shown_items = c.items;
    }
    int row = c.item_index >= 0 && c.item_index < list->count() ? c.item_index : -1;
    if (list->currentRow() != row) list->setCurrentRow(row);
    if (row < 0) list->clearSelection();
}

void mirror_edit(const Control& c, const QString& text, QLineEdit* edit) {
    QSignalBlocker block(edit);
    if (edit->text() != text) edit->setText(text);
    edit->setReadOnly(c.read_only);
    // The byte limit is applied by the core; a character is at least one byte.
    edit->setMaxLength(c.max_length > 0 ? c.max_length : 32767);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Text, qt_color(c.font.color));
    edit->setPalette(pal);
}

void mirror_slider(const Control& c, QSlider* slider) {
    slider->setRange(c.track_min, c.track_max);
    if (slider->value() != c.track_pos) slider->setValue(c.track_pos);
}

} // namespace

ControlView::ControlView(Control& c, QWidget* parent, InputSink& sink)
    : QObject(parent), c_(c), sink_(sink), layer_(layer_of(c.kind)), at_top_(parent->isWindow()) {
    create_widget(parent);
    w_->setProperty("verusora_layer", static_cast<int>(layer_));
    w_->setObjectName(QString::fromStdString(c.name));
    // Input on a control belongs to it alone, never to the panel or window under it.
    w_->setAttribute(Qt::WA_NoMousePropagation);
    w_->setMouseTracking(true);
    w_->installEventFilter(this);
    if (auto* list = qobject_cast<QListWidget*>(w_)) {
        list->viewport()->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
    }
    connect_input();
    // A list, field or bar keeps the focus a click gives it; Tab is the window's to move.
    if (!qobject_cast<QPushButton*>(w_) && !dynamic_cast<PaintedControl*>(w_))
        w_->setFocusPolicy(Qt::ClickFocus);
    seen_visible_ = !c.visible; // the first mirror shows or hides it
}

// Kinds without a case here become a PaintedControl; the rest of the class tells the widgets apart
// by casting, not by looking at the kind again.
void ControlView::create_widget(QWidget* parent) {
    switch (c_.kind) {
    case Kind::button:
    case Kind::bitmap_button: {
        // Buttons never take Qt's focus: the keyboard's focus is given and drawn by the window.
        auto* b = new QPushButton(parent);
        b->setFocusPolicy(Qt::NoFocus);
        w_ = b;
        break;
    }
    case Kind::list_box:
        w_ = new QListWidget(parent);
        break;
    case Kind::edit:
        w_ = new QLineEdit(parent);
        break;
    case Kind::track_bar: {
        auto* s = new QSlider(Qt::Horizontal, parent);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(1);
        s->setSingleStep(1);
        s->setPageStep(2);
        w_ = s;
        break;
    }
    default:
        w_ = new PaintedControl(c_, parent);
        break;
    }
}

void ControlView::send_event(Event e) {
    sink_.send(*this, [this, e](Game& g) { fire(g, c_, e); });
}

void ControlView::connect_input() {
    if (auto* b = qobject_cast<QPushButton*>(w_)) {
        connect(b, &QPushButton::clicked, this, [this] {
            sink_.pressed(*this);
            send_event(Event::click);
        });
    } else if (auto* list = qobject_cast<QListWidget*>(w_)) {
        connect(list, &QListWidget::clicked, this, [this](const QModelIndex& index) {
            int row = index.row();
            sink_.pressed(*this);
            sink_.send(*this, [this, row](Game& g) { pick_row(g, c_, row); });
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(w_)) {
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
            std::string utf8 = text.toStdString();
            sink_.send(*this, [this, utf8](Game& g) { edit_text(g, c_, utf8); });
        });
    } else if (auto* slider = qobject_cast<QSlider*>(w_)) {
        connect(slider, &QSlider::valueChanged, this, [this](int pos) {
            if (mirroring_) return;
            sink_.send(*this, [this, pos](Game& g) { slide_track(g, c_, pos); });
        });
    }
}

bool ControlView::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        if (c_.on_mouse_move) send_event(Event::mouse_move);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        // Qt sends a double click in place of the second press, so both arm the click. Push
        // buttons are left out: they report theirs through the clicked signal.
        if (me->button() == Qt::LeftButton && dynamic_cast<PaintedControl*>(w_)) pressed_ = true;
        if (c_.on_mouse_down) send_event(Event::mouse_down);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // A painted control clicks when the left button is pressed and released over it.
        if (pressed_ && me->button() == Qt::LeftButton) {
            // Cleared wherever the release lands, so a press dragged off the control is forgotten
            // and cannot complete a later click.
            pressed_ = false;
            if (w_->rect().contains(w_->mapFromGlobal(me->globalPosition().toPoint())))
                send_event(Event::click);
        }
        if (c_.on_mouse_up) send_event(Event::mouse_up);
        break;
    }
    case QEvent::KeyRelease:
        // Moving the selection with the keys picks the row like a click.
        if (auto* list = qobject_cast<QListWidget*>(w_)) {
            // By the time a key is released the list has already moved its current row. Comparing
            // it with the model's index drops keys that left the row alone.
            int row = list->currentRow();
            if (row >= 0 && row != c_.item_index)
                sink_.send(*this, [this, row](Game& g) { pick_row(g, c_, row); });
        }
        break;
    default:
        break;
    }
    // Nothing is swallowed: the widget still handles the event in its own way.
    return false;
}

void ControlView::set_zoom(const ViewScale& s) {
    scale_ = s;
    if (auto* painted = dynamic_cast<PaintedControl*>(w_)) painted->set_zoom(s.factor);
    mirror(true);
}

bool ControlView::mirror(bool force) {
    if (!force && c_.version == seen_version_) return false;
    seen_version_ = c_.version;
    mirroring_ = true;
    int height = c_.height;
    // A one-line label is at least one line of its font high, so no glyph is cut.
    if (c_.kind == Kind::label && !c_.word_wrap)
        height = std::max(height, qt_metrics(c_.font).height());
    QRect place = zoomed(QRect(c_.left, c_.top, c_.width, height), scale_.factor);
    if (at_top_) place.translate(scale_.origin);
    w_->setGeometry(place);
    w_->setEnabled(c_.enabled);
    mirror_kind();
    // Shown anew, or counted as shown again (a panel shown inside it).
    bool shown = c_.visible && (!seen_visible_ || c_.shown_order != seen_order_);
    seen_order_ = c_.shown_order;
    // Parked wholly above or left of its panel it shows nothing: kept hidden there, the mark
    // blinks at no cost to the desktop.
    const bool parked = c_.left + c_.width <= 0 || c_.top + height <= 0;
    const bool want = c_.visible && !parked;
    if (w_->isHidden() == want) w_->setVisible(want);
    seen_visible_ = c_.visible;
    mirroring_ = false;
    return shown;
}

void ControlView::mirror_kind() {
    if (auto* painted = dynamic_cast<PaintedControl*>(w_)) {
        painted->refresh();
        return;
    }
    QFont font = zoomed(qt_font(c_.font), scale_.factor);
    if (w_->font() != font) w_->setFont(font);
    const QString text = display_text(c_.caption);
    if (auto* b = qobject_cast<QPushButton*>(w_))
        mirror_button(c_, text, b);
    else if (auto* list = qobject_cast<QListWidget*>(w_))
        mirror_list(c_, shown_items_, list);
    else if (auto* edit = qobject_cast<QLineEdit*>(w_))
        mirror_edit(c_, text, edit);
    else if (auto* slider = qobject_cast<QSlider*>(w_))
        mirror_slider(c_, slider);
}

} // namespace verusora
