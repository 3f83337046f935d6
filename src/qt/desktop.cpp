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
#include <QWindow>

#include <algorithm>

namespace verusora {
namespace {

QScreen* screen_of(const QWidget* w) {
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}

// The window, title bar included, on the free area of its screen, near CLIENT_AT.
void keep_on_screen(WindowView& v, QPoint client_at) {
    QWidget* w = v.widget();
    QScreen* screen = screen_of(w);
    if (!screen) return w->move(client_at);
    const Frame f = frame_of(*w);
    const QSize size = v.shown_size();
    const Spot at = kept_on({client_at.x(), client_at.y(), size.width(), size.height()}, f,
                            area(screen->availableGeometry()));
    // Its own area, placed whether or not the frame round it is known yet.
    w->setGeometry(at.x, at.y, size.width(), size.height());
}

void centre_on_screen(WindowView& v) {
    QWidget* w = v.widget();
    QScreen* screen = screen_of(w);
    if (!screen) return;
    const Frame f = frame_of(*w);
    const QSize size = v.shown_size();
    const Spot at = centred_on(extent(size), f, area(screen->availableGeometry()));
    w->setGeometry(at.x, at.y, size.width(), size.height());
}

// The help panel's button to the settings window, in the design's pixels.
const QRect settings_button_place(356, 346, 100, 25);

// A zoomed window keeps its centre, and stays on the screen.
void rezoom(WindowView& v, int z) {
    QWidget* w = v.widget();
    const QPoint centre = w->geometry().center();
    const bool shown = w->isVisible();
    v.set_zoom(z);
    const QSize size = v.shown_size();
    if (shown) keep_on_screen(v, centre - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace

Desktop::Desktop(GameView& view, FastForward* fast, LateSound* sound)
    : view_(view), fast_(fast), sound_(sound), settings_(load_settings()),
      kept_(settings_), hurry_{fast},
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
    view.hurry_with(fast);
    Settings s = settings_;
    // The first start's zoom is chosen from the window as start-up lays it out, once it
    // shows; a window already shown has been laid out.
    laid_out_ = view.main_window().widget()->isVisible();
    first_start_ = s.zoom == 0;
    if (first_start_) {
        QWidget* w = view.main_window().widget();
        QScreen* screen = screen_of(w);
        s.zoom = laid_out_ && screen ? first_zoom(extent(view.main_window().design_size()),
                                                  extent(screen->availableGeometry().size()))
                                     : zoom_min;
        first_start_ = !laid_out_;
    }
    const bool full = s.full_screen;
    s.full_screen = false;
    settings_.zoom = -1; // not applied yet
    settings_.full_screen = false;
    apply(s);
    for (KeyboardPlay* keys : {main_keys_.get(), story_keys_.get()})
        keys->on_hurry_changed = [this] { show_title(); };
    // Each window's keyboard remembers only its own controls.
    view.on_pressed = [this](Control& c) {
        main_keys_->pressed(c);
        story_keys_->pressed(c);
    };
    view.on_copied = [this] {
        main_keys_->refresh();
        story_keys_->refresh();
    };
    main_keys_->refresh();
    story_keys_->refresh();
    view.place_window = [this](WindowView& v, bool first) { place(v, first); };
    if (full && laid_out_)
        set_full_screen(true);
    else
        settings_.full_screen = full; // taken up at the first show
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState st) { window_active(st == Qt::ApplicationActive); });
}

Desktop::~Desktop() {
    qApp->removeEventFilter(this);
    view_.on_copied = nullptr;
    view_.on_pressed = nullptr;
    view_.place_window = nullptr;
    view_.hurry_with(nullptr);
    remember_place();
    keep(settings_);
    write_kept(); // the game may end before the event loop ran
}

int Desktop::largest_zoom_here() const {
    const WindowView& v = view_.main_window();
    QScreen* screen = screen_of(v.widget());
    if (!screen) return zoom_max;
    return largest_zoom(extent(v.design_size()), frame_of(*v.widget()),
                        extent(screen->availableGeometry().size()));
}

// Just before a window shows: the main window's first show takes the zoom and place kept
// from the last run (or the first start's), brought onto this screen; the story window is
// centred at first and kept on the screen every time.
void Desktop::place(WindowView& v, bool first) {
    QWidget* w = v.widget();
    if (&v == &view_.main_window()) {
        if (!first) return;
        laid_out_ = true;
        // The screen it was on last time, if that is still there.
        const QPoint kept(settings_.window_x, settings_.window_y);
        if (QScreen* there = settings_.placed ? QGuiApplication::screenAt(kept) : nullptr)
            w->setScreen(there);
        Settings s = settings_;
        if (first_start_) {
            first_start_ = false;
            if (QScreen* screen = screen_of(w))
                s.zoom =
                    first_zoom(extent(v.design_size()), extent(screen->availableGeometry().size()));
        }
        const bool full = s.full_screen;
        s.full_screen = settings_.full_screen = false;
        settings_.zoom = -1; // capped to this screen now
        // What the first show changes is written once the window is up: a settings file
        // written (and synced to the disk) is no part of the first frame.
        writing_later_ = true;
        apply(s);
        writing_later_ = false;
        if (settings_.placed)
            keep_on_screen(v, kept);
        else
            centre_on_screen(v);
        // Placed with a guess at the frame: placed again once the real one is known.
        unframed_ = true;
        if (full) set_full_screen(true);
        return;
    }
    if (first)
        centre_on_screen(v);
    else
        keep_on_screen(v, w->geometry().topLeft());
}

void Desktop::framed() {
    WindowView& v = view_.main_window();
    QWidget* w = v.widget();
    if (!w->isVisible() || w->frameGeometry() == w->geometry()) return; // not yet
    unframed_ = false;
    if (v.full_screen()) return;
    if (settings_.placed)
        keep_on_screen(v, QPoint(settings_.window_x, settings_.window_y));
    else
        centre_on_screen(v);
}

// Moved to a smaller screen, the window takes the largest zoom that fits there.
void Desktop::follow_screens() {
    QWindow* window = view_.main_window().widget()->windowHandle();
    if (!window || following_ == window) return;
    following_ = window;
    // Queued: the move that changed the screen is still being taken in.
    connect(
        window, &QWindow::screenChanged, this,
        [this] {
            if (!view_.main_window().full_screen()) apply(settings_);
        },
        Qt::QueuedConnection);
}

void Desktop::remember_place() {
    const QWidget* w = view_.main_window().widget();
    if (!laid_out_ || view_.main_window().full_screen()) return;
    settings_.placed = true;
    settings_.window_x = w->geometry().x();
    settings_.window_y = w->geometry().y();
}

void Desktop::set_full_screen(bool on) {
    WindowView& v = view_.main_window();
    QWidget* w = v.widget();
    if (on == v.full_screen()) return;
    if (on) {
        remember_place();
        QScreen* screen = screen_of(w);
        if (!screen) return;
        const QRect whole = screen->geometry();
        const FullScreenFit fit = full_screen_fit(extent(v.design_size()), extent(whole.size()));
        v.set_full_screen({fit.scale, {fit.picture.x, fit.picture.y}}, whole.size());
        w->setWindowState(w->windowState() | Qt::WindowFullScreen);
        w->setGeometry(whole); // where no window manager does it

    } else {
        w->setWindowState(w->windowState() & ~Qt::WindowFullScreen);
        v.set_zoom(settings_.zoom);
        if (settings_.placed) keep_on_screen(v, QPoint(settings_.window_x, settings_.window_y));
    }
    settings_.full_screen = on;
    place_help_extras();
    keep(settings_);
}

void Desktop::apply(const Settings& wanted) {
    Settings s = wanted;
    // Before the window is laid out its size is the design's: a remembered zoom is capped to
    // the screen at the first show.
    s.zoom = laid_out_ ? std::clamp(s.zoom, zoom_min, largest_zoom_here())
                       : std::clamp(s.zoom, zoom_min, zoom_max);
    s.fast_speed = std::clamp(s.fast_speed, fast_speed_min, fast_speed_max);
    s.music_volume = std::clamp(s.music_volume, 0, 100);
    s.effects_volume = std::clamp(s.effects_volume, 0, 100);
    s.full_screen = settings_.full_screen; // F11's alone
    const bool zoom_changed = s.zoom != settings_.zoom;
    settings_ = s;
    if (zoom_changed) {
        if (!view_.main_window().full_screen()) rezoom(view_.main_window(), s.zoom);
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
    Settings kept = s;
    if (first_start_) kept.zoom = 0; // still to be chosen
    keep(kept);
    if (dialog_) {
        dialog_->offer_zooms(largest_zoom_here());
        dialog_->show_values(s);
        dialog_->setFont(zoomed_ui_font(view_.main_window().scale().factor));
    }
}

// Written only when it changed: the start reads the file and need not write it back.
void Desktop::keep(const Settings& s) {
    if (s == kept_) return;
    kept_ = s;
    if (!writing_later_) return save_settings(s), void(write_due_ = false);
    if (!write_due_) QTimer::singleShot(0, this, [this] { write_kept(); });
    write_due_ = true;
}

void Desktop::write_kept() {
    if (write_due_) save_settings(kept_);
    write_due_ = false;
}

void Desktop::set_zoom(int z) {
    Settings s = settings_;
    s.zoom = z;
    apply(s);
}

void Desktop::place_help_extras() {
    const double z = view_.main_window().scale().factor;
    if (settings_button_) {
        settings_button_->setGeometry(zoomed(settings_button_place, z));
        QFont f(QStringLiteral("IPAPGothic"));
        f.setPixelSize(zoomed(12, z));
        settings_button_->setFont(f);
    }
    if (keys_line_) {
        keys_line_->setGeometry(zoomed(QRect(96, 0, 600, 13), z));
        QFont f(QStringLiteral("IPAPGothic"));
        f.setPixelSize(zoomed(10, z));
        keys_line_->setFont(f);
    }
}

// The title bar: the window's own caption, and what the desktop has to say beside it.
void Desktop::show_title() {
    // Starting from the model's caption each time keeps the additions from piling up.
    QString title = display_text(view_.main_window().model().caption);
    if (fast_ && fast_->toggled) title += QStringLiteral("　［早送り ×%1］").arg(fast_->speed);
    if (!announcement_.isEmpty()) title += QStringLiteral("　― ") + announcement_;
    view_.main_window().widget()->setWindowTitle(title);
}

QString Desktop::screenshot() {
    QWidget* w = view_.main_window().widget();
    QString file = save_screenshot(w, QDateTime::currentDateTime());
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
    dialog_->offer_zooms(largest_zoom_here());
    dialog_->setFont(zoomed_ui_font(view_.main_window().scale().factor));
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
    if ((e->key() == Qt::Key_F11 && !ctrl) ||
        ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
         (e->modifiers() & Qt::AltModifier))) {
        if (!e->isAutoRepeat()) set_full_screen(!view_.main_window().full_screen());
        return true;
    }
    if (ctrl) {
        switch (e->key()) {
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            // Only a zoom that fits this screen.
            return set_zoom(stepped_zoom(settings_.zoom, 1, largest_zoom_here())), true;
        case Qt::Key_Minus:
            return set_zoom(stepped_zoom(settings_.zoom, -1, largest_zoom_here())), true;
        case Qt::Key_0:
            return set_zoom(stepped_zoom(settings_.zoom, 0, largest_zoom_here())), true;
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
    if (type == QEvent::Show && watched == view_.main_window().widget()) follow_screens();
    if (unframed_ && (type == QEvent::Move || type == QEvent::Show) &&
        watched == view_.main_window().widget())
        framed();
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
