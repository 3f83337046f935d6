#pragma once
// The whole game on the screen: the main window and the story window, each shown while its
// model says so, the game's timers as Qt timers, and the user's input sent to the core.

#include "qt/input_sink.h"
#include "qt/window_view.h"
#include "shell/fast_forward.h"
#include "shell/game.h"
#include "shell/tick_schedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace verusora {

class GameView : public QObject, public InputSink {
  public:
    // `drive_timers`: run the model's timers (off for a still picture of the window).
    GameView(Game& g, bool drive_timers);
    ~GameView() override;

    Game& game() const { return g_; }
    WindowView& main_window() { return *main_; }
    WindowView& story_window() { return *story_; }

    // Copies the model into the widgets and the timers; call it after anything ran the game.
    void sync();
    // While blocked (a sleep or a modal box) no timer ticks and no input reaches the core.
    void block() { ++blocked_; }
    void unblock() { --blocked_; }
    bool blocked() const { return blocked_ > 0; }
    // The game has ended: both windows go away for good.
    void close_all();

    void send(ControlView& from, std::function<void(Game&)> action) override;
    void pressed(ControlView& from) override;
    // A control the pointer pressed (the keyboard's memory of choices follows).
    std::function<void(Control&)> on_pressed;
    // Runs after the model's changes were copied to the screen (the keyboard's focus follows).
    std::function<void()> on_copied;

    // The fast-forward that hurries the shows' timers on (the opening's and the ending's
    // scroll, the story's steps); null: they keep real time.
    void hurry_with(const FastForward* fast) { fast_ = fast; }

    // Sizes and places a window just before it shows, each time (FIRST: its first show).
    // Unset: a window is centred on its screen at its first show.
    std::function<void(WindowView&, bool first)> place_window;

  private:
    void add_timers(Window& w);
    void copy_model(); // the windows and the timers' starts and stops
    void arm_clock();
    void sync_window(WindowView& v, bool& shown_before);
    void on_clock();
    bool user_close();

    Game& g_;
    bool drive_timers_;
    std::unique_ptr<WindowView> main_, story_;
    TickSchedule schedule_;
    const FastForward* fast_ = nullptr;
    QTimer clock_; // wakes the game for all of its timers
    QElapsedTimer since_;
    int64_t armed_for_ = 0; // when the clock fires next, on `since_`
    int blocked_ = 0;
    bool closed_ = false;
    bool main_shown_ = false, story_shown_ = false;
    uint64_t main_changes_ = ~0ull, story_changes_ = ~0ull; // what the last sync saw
    bool seen_closed_ = false;
};

} // namespace verusora
