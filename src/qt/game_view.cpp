#include "qt/game_view.h"

#include "qt/zoom.h"
#include "shell/events.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace verusora {
namespace {

// Fixed dialog-style frames: a title and a close box, no resizing, no maximise box.
constexpr Qt::WindowFlags main_flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                       Qt::MSWindowsFixedSizeDialogHint;
constexpr Qt::WindowFlags story_flags = main_flags | Qt::WindowMinimizeButtonHint;

// Title bar included, on the free area of its screen.
void centre(QWidget* w) {
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const Frame frame = frame_of(*w);
    const Spot at = centred_on(extent(w->size()), frame, area(screen->availableGeometry()));
    w->setGeometry(at.x, at.y, w->width(), w->height());
}

} // namespace

GameView::GameView(Game& g, bool drive_timers)
    : g_(g), drive_timers_(drive_timers),
      main_(std::make_unique<WindowView>(g.form, main_flags, *this)),
      story_(std::make_unique<WindowView>(g.form2, story_flags, *this)) {
    main_->widget()->on_background_move = [this] {
        if (blocked()) return;
        move_over_window(g_, g_.form);
        sync();
    };
    story_->widget()->on_background_move = [this] {
        if (blocked()) return;
        move_over_window(g_, g_.form2);
        sync();
    };
    main_->widget()->on_close = [this] { return user_close(); };
    story_->widget()->on_close = [this] { return user_close(); };
    if (drive_timers_) {
        add_timers(g.form);
        add_timers(g.form2);
        clock_.setTimerType(Qt::PreciseTimer);
        connect(&clock_, &QTimer::timeout, this, [this] { on_clock(); });
        since_.start();
    }
}

GameView::~GameView() {
    clock_.stop();
}

void GameView::add_timers(Window& w) {
    const std::vector<const Timer*> shows = show_timers(g_);
    for (Timer* t : w.timers)
        schedule_.add(*t, std::find(shows.begin(), shows.end(), t) != shows.end());
}

void GameView::arm_clock() {
    const int64_t next = schedule_.next_wake(since_.elapsed());
    if (next < 0) return clock_.stop();
    // The clock repeats: while the wake-ups keep their pace it is left alone.
    if (clock_.isActive() && next == armed_for_) return;
    const int gap = static_cast<int>(std::max<int64_t>(1, next - since_.elapsed()));
    clock_.start(gap);
    armed_for_ = since_.elapsed() + gap;
}

// While blocked the ticks are dropped, as a desktop timer's are while a box is open.
void GameView::on_clock() {
    if (closed_) return;
    armed_for_ += clock_.interval();
    schedule_.hurry(fast_ && fast_->on() ? fast_->speed : 1);
    schedule_.run_due(since_.elapsed(), [this](Timer& t) {
        if (blocked() || closed_) return;
        tick(g_, t);
        copy_model();
    });
    arm_clock();
}

// Closing either window is the player's request to end the game; the core may refuse.
bool GameView::user_close() {
    // After the end a close is simply accepted, without asking the core again.
    if (closed_) return true;
    if (blocked()) return false;
    bool closed = request_close(g_);
    if (closed) close_all();
    return closed;
}

void GameView::close_all() {
    closed_ = true;
    clock_.stop();
    main_->widget()->hide();
    story_->widget()->hide();
}

// Queued, so the action runs after the widget has finished its own event. Input arriving while the
// game is blocked is dropped, not postponed. The forced mirror then puts the widget back to the
// model even if its version did not move, for instance when an edit was not taken.
void GameView::send(ControlView& from, std::function<void(Game&)> action) {
    QMetaObject::invokeMethod(
        this,
        [this, &from, action = std::move(action)] {
            if (closed_) return;
            if (!blocked()) action(g_);
            sync();
            from.mirror(true);
        },
        Qt::QueuedConnection);
}

void GameView::pressed(ControlView& from) {
    if (on_pressed) on_pressed(from.control());
}

void GameView::sync_window(WindowView& v, bool& shown_before) {
    v.mirror();
    QWidget* w = v.widget();
    bool want = v.model().visible && !closed_ && !g_.closed;
    if (want && !w->isVisible()) {
        const bool first = !shown_before;
        shown_before = true;
        if (place_window)
            place_window(v, first);
        else if (first)
            centre(w);
        w->show();
    } else if (!want && w->isVisible()) {
        w->hide();
    }
}

void GameView::sync() {
    if (closed_) return;
    copy_model();
    // What ran may have given a sleeping timer something to do.
    arm_clock();
}

void GameView::copy_model() {
    // Nothing changed in either window since the last copy: nothing to do.
    if (closed_ || (g_.form.changes == main_changes_ && g_.form2.changes == story_changes_ &&
                    g_.closed == seen_closed_))
        return;
    main_changes_ = g_.form.changes;
    story_changes_ = g_.form2.changes;
    seen_closed_ = g_.closed;
    sync_window(*main_, main_shown_);
    sync_window(*story_, story_shown_);
    if (drive_timers_) schedule_.sync(since_.elapsed(), closed_);
    if (on_copied) on_copied();
}

} // namespace verusora
