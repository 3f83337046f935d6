/*
 * Wraps a platform so that the game can use it as before while a listener hears how each
 * confirmation box was answered. Both confirm calls ask the inner platform first, then run the
 * callback, then return the answer, so the listener knows it before the game acts on it. The other
 * calls are forwarded with nothing added.
 */
#pragma once
// A Platform that passes every call on to another and tells of each Yes/No answer, so that a
// recording can write the answers the player gave.

#include "shell/platform.h"

#include <functional>

namespace verusora::script {

class PlatformTap : public Platform {
  public:
    // Keeps a reference and does not own the platform, which must outlive the tap.
    explicit PlatformTap(Platform& inner) : inner_(inner) {}

    // May stay unset: both confirm calls test it first, since calling an empty std::function
    // throws.
    std::function<void(bool yes)> answered;

    void sleep(int ms) override { inner_.sleep(ms); }
    void typing_pause(int ms) override { inner_.typing_pause(ms); }
    void repaint() override { inner_.repaint(); }
    void play_wave(int channel, const std::filesystem::path& file) override {
        inner_.play_wave(channel, file);
    }
    void play_music(const std::filesystem::path& file) override { inner_.play_music(file); }
    void stop_music() override { inner_.stop_music(); }
    bool confirm(const std::string& text) override {
        bool yes = inner_.confirm(text);
        if (answered) answered(yes);
        return yes;
    }
    // Reported just like confirm; the listener cannot tell which of the two boxes was shown.
    bool confirm_default_no(const std::string& text) override {
        bool yes = inner_.confirm_default_no(text);
        if (answered) answered(yes);
        return yes;
    }
    void alert(const std::string& text) override { inner_.alert(text); }
    void error(const std::string& text) override { inner_.error(text); }
    Date today() override { return inner_.today(); }
    void draw_text(Picture& target, int x, int y, const std::string& text,
                   const Font& font) override {
        inner_.draw_text(target, x, y, text, font);
    }
    int text_width(const std::string& text, const Font& font) override {
        return inner_.text_width(text, font);
    }
    void close_main_window() override { inner_.close_main_window(); }
    void message_typed(const std::string& text) override { inner_.message_typed(text); }

  private:
    Platform& inner_;
};

} // namespace verusora::script
