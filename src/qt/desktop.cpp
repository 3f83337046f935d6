#include "qt/desktop.h"

#include "qt/control_view.h"
#include "qt/display_text.h"
#include "qt/fonts.h"
#include "qt/game_view.h"
#include "qt/keyboard_play.h"
#include "qt/late_pad.h"
#include "qt/late_sound.h"
#include "qt/screenshot.h"
#include "qt/settings_dialog.h"
#include "qt/zoom.h"
#include "shell/fast_forward.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace verusora {
namespace {

QSize design_size(const WindowView& v) {
    const Window& w = v.model();
    return {w.client_width > 0 ? w.client_width : w.width,
            w.client_height > 0 ? w.client_height : w.height};
}

// The help panel's button to the settings window, in the design's pixels.
const QRect settings_button_place(356, 346, 100, 25);

// A zoomed window keeps its centre, and stays on the screen.
void rezoom(WindowView& v, int z) {
    QWidget* w = v.widget();
    const QPoint centre = w->geometry().center();
    const bool shown = w->isVisible();
    v.set_zoom(z);
    if (!shown) return;
    QPoint at = centre - QPoint(w->width() / 2, w->height() / 2);
    if (QScreen* screen = w->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() - w->width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - w->height())));
    }
    w->move(at);
}

} // namespace

Desktop::Desktop(GameView& view, FastForward* fast, LateSound* sound)
    : view_(view), fast_(fast), sound_(sound), settings_(load_settings()), hurry_{fast},
      main_keys_(std::make_unique<KeyboardPlay>(view, view.main_window(), &hurry_)),
      story_keys_(std::make_unique<KeyboardPlay>(view, view.story_window(), &hurry_)) {
    if (ControlView* help = view.main_window().find("help_box")) {
        settings_button_ = new QPushButton(QStringLiteral("設定 (F10)"), help->widget());
        settings_button_->setObjectName(QStringLiteral("settings_button"));
        settings_button_->setFocusPolicy(Qt::NoFocus);
        connect(settings_button_, &QPushButton::clicked, this, [this] { open_settings(); });
        main_keys_->add_button(settings_button_, help->control(), settings_button_place);
        keys_line_ = new QLabel(key_help_line(), help->widget());
        keys_line_->setObjectName(QStringLiteral("keys_line"));
        // On the panel's top edge, like a second caption.
        QPalette pal = keys_line_->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        pal.setColor(QPalette::Window, qt_color(help->control().color));
        keys_line_->setPalette(pal);
        keys_line_->setAutoFillBackground(true);
        keys_line_->setAlignment(Qt::AlignCenter);
    }
    Settings s = settings_;
    if (s.zoom == 0) {
        // The first start: as large as fits comfortably on this screen.
        QScreen* screen = QGuiApplication::primaryScreen();
        s.zoom = screen ? fitting_zoom(design_size(view.main_window()),
                                       screen->availableGeometry().size())
                        : zoom_min;
    }
    settings_.zoom = -1; // not applied yet
    apply(s);
    for (KeyboardPlay* keys : {main_keys_.get(), story_keys_.get()})
        keys->on_hurry_changed = [this] { show_title(); };
    view.on_copied = [this] {
        main_keys_->refresh();
        story_keys_->refresh();
    };
    main_keys_->refresh();
    story_keys_->refresh();
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState st) { window_active(st == Qt::ApplicationActive); });
}

Desktop::~Desktop() {
    qApp->removeEventFilter(this);
    view_.on_copied = nullptr;
}

void Desktop::apply(const Settings& wanted) {
    Settings s = wanted;
    s.zoom = std::clamp(s.zoom, zoom_min, zoom_max);
    s.fast_speed = std::clamp(s.fast_speed, fast_speed_min, fast_speed_max);
    s.music_volume = std::clamp(s.music_volume, 0, 100);
    s.effects_volume = std::clamp(s.effects_volume, 0, 100);
    const bool zoom_changed = s.zoom != settings_.zoom;
    settings_ = s;
    if (zoom_changed) {
        rezoom(view_.main_window(), s.zoom);
        rezoom(view_.story_window(), s.zoom);
        place_help_extras();
        if (main_keys_) main_keys_->place_ring(), story_keys_->place_ring();
    }
    if (fast_) fast_->speed = s.fast_speed;
    if (fast_ && fast_->toggled) show_title();
    if (sound_) {
        sound_->set_volumes(s.music_volume, s.effects_volume);
        if (!s.focus_pause) sound_->set_music_paused(false);
    }
    save_settings(s);
    if (dialog_) dialog_->show_values(s);
}

void Desktop::set_zoom(int z) {
    Settings s = settings_;
    s.zoom = z;
    apply(s);
}

void Desktop::place_help_extras() {
    const int z = settings_.zoom;
    if (settings_button_) {
        settings_button_->setGeometry(zoomed(settings_button_place, z));
        QFont f(QStringLiteral("IPAPGothic"));
        f.setPixelSize(12 * z);
        settings_button_->setFont(f);
    }
    if (keys_line_) {
        keys_line_->setGeometry(zoomed(QRect(96, 0, 600, 13), z));
        QFont f(QStringLiteral("IPAPGothic"));
        f.setPixelSize(10 * z);
        keys_line_->setFont(f);
    }
}

// The title bar: the window's own caption, and what the desktop has to say beside it.
void Desktop::show_title() {
    QString title = display_text(view_.main_window().model().caption);
    if (fast_ && fast_->toggled) title += QStringLiteral("　［早送り ×%1］").arg(fast_->speed);
    if (!announcement_.isEmpty()) title += QStringLiteral("　― ") + announcement_;
    view_.main_window().widget()->setWindowTitle(title);
}

QString Desktop::screenshot() {
    QWidget* w = view_.main_window().widget();
    const QString file = save_screenshot(w, QDateTime::currentDateTime());
    announcement_ = file.isEmpty()
                        ? QStringLiteral("スクリーンショットを保存できません")
                        : QStringLiteral("スクリーンショット：") + QFileInfo(file).fileName();
    show_title();
    const int serial = ++shot_serial_;
    QTimer::singleShot(2000, this, [this, serial] {
        if (serial != shot_serial_) return;
        announcement_.clear();
        show_title();
    });
    return file;
}

void Desktop::open_settings() {
    if (!dialog_) {
        dialog_ = new SettingsDialog(view_.main_window().widget(), settings_,
                                     [this](const Settings& s) { apply(s); });
        dialog_->setWindowFlag(Qt::Dialog);
    }
    dialog_->show_values(settings_);
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void Desktop::attach_pads(LatePad& pads) {
    pads_ = &pads;
    pads.on_event = [this](const PadEvent& e) { pad_event(e); };
    // SDL is not started from two threads at once: the sound's device opens first.
    pads.start([sound = sound_] { return !sound || !sound->opening(); });
}

void Desktop::pad_event(const PadEvent& e) {
    KeyboardPlay& keys = view_.story_window().model().visible ? *story_keys_ : *main_keys_;
    switch (e.kind) {
    case PadEvent::Kind::pressed:
        if (keys.pad(e.button)) open_settings();
        return;
    case PadEvent::Kind::released:
        return keys.pad_released(e.button);
    case PadEvent::Kind::stick:
        if (const int lean = stick_moved(stick_, e.x, e.y); lean >= 0) {
            keys.pad(static_cast<PadButton>(lean));
            keys.pad_released(static_cast<PadButton>(lean));
        }
        return;
    case PadEvent::Kind::plugged:
    case PadEvent::Kind::unplugged:
        let_go(hurry_); // a trigger held on a pad pulled out is never let go
        // The help panel's top line names the pad's buttons while one is plugged in.
        if (keys_line_)
            keys_line_->setText(pads_ && pads_->pads() > 0 ? QString::fromStdString(pad_help_line())
                                                           : key_help_line());
        return;
    }
}

void Desktop::window_active(bool active) {
    if (!active) let_go(hurry_); // a key let go elsewhere is never seen here
    if (sound_ && settings_.focus_pause) sound_->set_music_paused(!active);
}

bool Desktop::key_pressed(KeyboardPlay& keys, QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (ctrl) {
        switch (e->key()) {
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return set_zoom(std::min(settings_.zoom + 1, zoom_max)), true;
        case Qt::Key_Minus:
            return set_zoom(std::max(settings_.zoom - 1, zoom_min)), true;
        case Qt::Key_0:
            return set_zoom(zoom_min), true;
        default:
            return false;
        }
    }
    switch (e->key()) {
    case Qt::Key_F12:
        if (!e->isAutoRepeat()) screenshot();
        return true;
    case Qt::Key_F10:
        if (!view_.blocked()) open_settings();
        return true;
    case Qt::Key_F:
        // Held down it switches once; in a field it is a letter of a name.
        if (e->isAutoRepeat() && !(keys.focused() && keys.focused()->control().kind == Kind::edit))
            return true;
        break;
    default:
        break;
    }
    return keys.key(e);
}

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    QWidget* top = w->window();
    KeyboardPlay* keys = top == view_.main_window().widget()    ? main_keys_.get()
                         : top == view_.story_window().widget() ? story_keys_.get()
                                                                : nullptr;
    if (!keys) return false;
    switch (type) {
    case QEvent::KeyPress:
        return key_pressed(*keys, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        keys->key_released(static_cast<QKeyEvent*>(event));
        return false;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            hold_pointer(hurry_, true);
        return false;
    default: // a release
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            hold_pointer(hurry_, false);
        return false;
    }
}

} // namespace verusora
