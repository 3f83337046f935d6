#pragma once
// The Platform without a display: a virtual clock that sleeps advance at once, and a record
// of everything the game showed or played, echoed to the driver's output as it happens.

#include "shell/fast_forward.h"
#include "shell/platform.h"
#include "state/harness_error.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace verusora::script {

// A Yes/No box appeared with no answer queued: it fails the line that raised it.
struct unanswered_box : harness_error {
    explicit unanswered_box(const std::string& text);
};

class HeadlessPlatform : public Platform {
  public:
    explicit HeadlessPlatform(std::ostream& out) : out_(out) {}

    void sleep(int ms) override;
    void typing_pause(int ms) override;
    void repaint() override { ++repaints_; }
    void play_wave(int channel, const std::filesystem::path& file) override;
    void play_music(const std::filesystem::path& file) override;
    void stop_music() override;
    bool confirm(const std::string& text) override;
    void alert(const std::string& text) override { box(text); }
    void error(const std::string& text) override { box(text); }
    Date today() override { return today_; }
    void draw_text(Picture& target, int x, int y, const std::string& text,
                   const Font& font) override;
    int text_width(const std::string& text, const Font& font) override;
    void close_main_window() override { window_closed_ = true; }
    void message_typed(const std::string& text) override;

    // The driver's side.
    int64_t now_ms() const { return now_ms_; }
    void advance(int64_t ms) { now_ms_ += ms, real_ms_ += ms; }
    // The desktop's hurry, held by the script: the rules' clock runs as ever, and real_ms()
    // adds up what the desktop's waits would last under it.
    FastForward fast;
    int64_t real_ms() const { return real_ms_; }
    // Runs before each sleep, so timers started inside a handler begin their phase then.
    std::function<void()> before_sleep;
    void set_today(Date d) { today_ = d; }
    void queue_answer(bool yes, int line) { answers_.push_back({yes, line}); }

    struct Answer {
        bool yes;
        int line; // the script line that queued it
    };
    const std::deque<Answer>& answers() const { return answers_; }
    // Messages are numbered from 0 in the order typed; only those from first_kept_message()
    // on are still held.
    std::size_t message_count() const { return dropped_ + messages_.size(); }
    std::size_t first_kept_message() const { return dropped_; }
    const std::string& message(std::size_t i) const { return messages_[i - dropped_]; }
    // Nothing will read the messages before number i any more; the last one stays, being the
    // current message.
    void forget_messages_before(std::size_t i);
    const std::string& last_sound() const { return last_sound_; } // empty before any
    const std::string& music() const { return music_; }           // empty when stopped
    const std::string& last_box() const { return last_box_; }
    bool any_box() const { return any_box_; }
    int repaints() const { return repaints_; }
    bool window_closed() const { return window_closed_; }

  private:
    void box(const std::string& text);
    void line(const std::string& text);

    std::ostream& out_;
    int64_t now_ms_ = 0, real_ms_ = 0;
    Date today_;
    std::deque<Answer> answers_;
    std::deque<std::string> messages_;
    std::size_t dropped_ = 0;
    std::string last_sound_, music_, last_box_;
    bool any_box_ = false;
    int repaints_ = 0;
    bool window_closed_ = false;
};

} // namespace verusora::script
