/*
 * Turns user input, timer ticks and close requests into handler runs, one at a time. The entry
 * points hand their handler to run_handler, which drops it while another runs or once the game is
 * closed, and run_guarded turns what it throws into an error box. The count g.handlers_running is
 * the lock they share. After a run, served reports the input to g.on_served when a listener is
 * set.
 */
#include "shell/events.h"

#include "shell/close.h"
#include "state/file_error.h"
#include "state/harness_error.h"
#include "text/cp932.h"

#include <new>

namespace verusora {
namespace {

// The count drops in the destructor, so it is restored even when a harness_error leaves
// run_handler; otherwise all later input would be dropped.
struct HandlerScope {
    explicit HandlerScope(Game& g) : g(g) { ++g.handlers_running; }
    ~HandlerScope() { --g.handlers_running; }
    Game& g;
};

// Points into the control itself, so fire can test whether a handler is bound; null is left for a
// value outside the enumerators.
std::function<void()>* handler_for(Control& c, Event e) {
    switch (e) {
    case Event::click:
        return &c.on_click;
    case Event::mouse_move:
        return &c.on_mouse_move;
    case Event::mouse_down:
        return &c.on_mouse_down;
    case Event::mouse_up:
        return &c.on_mouse_up;
    case Event::change:
        return &c.on_change;
    }
    return nullptr;
}

// Told after the handler, so that the boxes it answered come before it in a recording.
void served(Game& g, Served what, const Control* c, const Window* w = nullptr,
            const Timer* t = nullptr, int value = 0, const std::string& text = {}) {
    if (!g.on_served) return;
    ServedInput s;
    s.what = what;
    s.control = c;
    s.window = w;
    s.timer = t;
    s.value = value;
    s.text = text;
    g.on_served(s);
}

// Runs the handler if there is one; false when the input was dropped.
bool run_if_bound(Game& g, const std::function<void()>& h) {
    // With no handler nothing runs, but the input still counts as delivered unless another handler
    // is running.
    if (!h) return g.handlers_running == 0;
    return run_handler(g, h);
}

Served served_as(Event e) {
    switch (e) {
    case Event::mouse_move:
        return Served::move;
    case Event::mouse_down:
        return Served::down;
    case Event::mouse_up:
        return Served::up;
    default:
        return Served::click;
    }
}

} // namespace

// The order of the catches matters: bad_alloc is a std::exception, so it must come first to get
// its own message. What the body changed before it threw stays changed.
void run_guarded(Game& g, const std::function<void()>& body) {
    try {
        body();
    } catch (const harness_error&) {
        throw;
    } catch (const file_error& e) {
        g.platform.error(e.what());
    } catch (const std::bad_alloc&) {
        g.platform.error("メモリが足りません");
    } catch (const std::exception& e) {
        g.platform.error(std::string("内部エラー：") + e.what());
    } catch (...) {
        g.platform.error("内部エラー");
    }
}

// True means the body was started, not that it succeeded: an error shown by run_guarded still
// gives true.
bool run_handler(Game& g, const std::function<void()>& body) {
    if (g.handlers_running > 0 || g.closed) return false;
    HandlerScope scope(g);
    run_guarded(g, body);
    return true;
}

bool fire(Game& g, Control& c, Event e) {
    std::function<void()>* h = handler_for(c, e);
    if (!h || !*h) return g.handlers_running == 0;
    if (!run_handler(g, *h)) return false;
    // A change is told by the entry point that made it.
    if (e != Event::change) served(g, served_as(e), &c);
    return true;
}

bool pick_row(Game& g, Control& list, int row) {
    if (g.handlers_running > 0) return false;
    // Set before the handler runs, so that on_click already reads the new row.
    list.set_item_index(row);
    bool delivered = run_if_bound(g, list.on_click);
    served(g, Served::select, &list, nullptr, nullptr, row);
    return delivered;
}

bool edit_text(Game& g, Control& edit, const std::string& text) {
    if (g.handlers_running > 0 || edit.read_only) return false;
    std::string cut = text;
    // The limit counts CP932 bytes, not characters, and 0 means no limit.
    if (edit.max_length > 0 && sjis_length(cut) > static_cast<std::size_t>(edit.max_length))
        cut = sjis_prefix(cut, edit.max_length);
    edit.set_caption(cut);
    bool delivered = fire(g, edit, Event::change);
    // Reports the text as entered, before the cut; the same text passed in again is cut the same
    // way.
    served(g, Served::type, &edit, nullptr, nullptr, 0, text);
    return delivered;
}

bool slide_track(Game& g, Control& bar, int pos) {
    if (g.handlers_running > 0) return false;
    int before = bar.track_pos;
    bar.set_track_pos(pos);
    // Compared after clamping: with a range of 0 to 10 and the bar at 10, a move to 15 stays at
    // 10, so no change handler runs, yet 15 is reported.
    bool delivered = bar.track_pos == before || fire(g, bar, Event::change);
    served(g, Served::slide, &bar, nullptr, nullptr, pos);
    return delivered;
}

bool move_over_window(Game& g, Window& w) {
    if (!w.on_mouse_move) return g.handlers_running == 0;
    if (!run_handler(g, w.on_mouse_move)) return false;
    served(g, Served::move, nullptr, &w);
    return true;
}

bool tick(Game& g, Timer& t) {
    if (!t.on_timer) return g.handlers_running == 0;
    if (!run_handler(g, t.on_timer)) return false;
    served(g, Served::tick, nullptr, nullptr, &t);
    return true;
}

bool request_close(Game& g) {
    // Stays false when the request is dropped or the close throws, so the caller sees the window
    // as still open.
    bool closed = false;
    if (run_handler(g, [&] { closed = close_window(g); }))
        served(g, Served::close, nullptr, &g.form);
    return closed;
}

bool request_close_story(Game& g) {
    bool closed = false;
    bool ran = run_handler(g, [&] {
        closed = close_window(g);
        // Hidden only after the main window agreed to close; a refused close leaves the story on
        // screen.
        if (closed) g.form2.set_visible(false);
    });
    if (ran) served(g, Served::close, nullptr, &g.form2);
    return closed;
}

std::string close_for_signal(Game& g) {
    std::string failure;
    if (run_handler(g, [&] { failure = close_window_for_signal(g); }))
        served(g, Served::close, nullptr, &g.form);
    return failure;
}

void music_ended(Game& g) {
    // Plays the same piece again, which makes it loop. It does not go through run_handler, so the
    // music goes on while a handler or its box is open.
    if (g.form.visible && !g.music_file.empty() && !g.closed)
        g.platform.play_music(g.dat_path(g.music_file));
}

} // namespace verusora
