#pragma once
// The Platform of the browser game. The rules block (sleep, typing, boxes); the page cannot,
// so every wait yields to the browser (page_wait.h: the game's stack is suspended, or unwound
// and rewound, until the wait is over) while the windows keep painting and the page's input is
// drained: keys that hurry the game count, everything else is dropped as the desktop drops it
// during a wait.

#include "shell/fast_forward.h"
#include "shell/platform.h"
#include "web/page_event.h"

#include <functional>
#include <string>

namespace verusora::web {

class WebPlatform : public Platform {
  public:
    // Paints the windows; told whether the wait is short enough to skip a paint.
    std::function<void()> paint;
    // An event that arrived during a wait or a box.
    std::function<void(const PageEvent&)> during_wait;

    void sleep(int ms) override;
    void typing_pause(int ms) override;
    void repaint() override;
    void play_wave(int channel, const std::filesystem::path& file) override;
    void play_music(const std::filesystem::path& file) override;
    void stop_music() override;
    bool confirm(const std::string& text) override;
    bool confirm_default_no(const std::string& text) override;
    void alert(const std::string& text) override;
    void error(const std::string& text) override;
    Date today() override;
    void draw_text(Picture& target, int x, int y, const std::string& text,
                   const Font& font) override;
    int text_width(const std::string& text, const Font& font) override;
    void close_main_window() override;

    // The page's music player says the piece reached its end: the core may play it on.
    void music_reached_end(const std::function<void()>& tell_core);
    FastForward& fast() { return fast_; }
    // True while a wait or a box is running: the page's input is not the core's now.
    bool waiting() const { return waiting_ > 0; }

  private:
    void wait(int ms, bool typing);
    void drain();
    int run_box(int kind, const std::string& text, bool default_yes);
    bool paint_due(double length_ms);

    FastForward fast_;
    double last_wake_ = -1e9, last_paint_ = -1e9, last_yield_ = -1e9;
    int waiting_ = 0;
    int music_serial_ = 0;
    std::string music_file_;
    bool continuing_ = false; // inside the end notice: the same piece plays on, looped
};

} // namespace verusora::web
