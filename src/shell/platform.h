#pragma once
// Everything the rules need from the machine: waiting, painting, sound, message boxes, the
// date and drawing text into a picture. The Qt front end and the headless scenario driver are
// the two implementations.

#include "shell/form/control.h"

#include <filesystem>
#include <string>

namespace verusora {

struct Date {
    int year = 2001;
    int month = 6;
    int day = 1;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Waits; the window keeps painting but no game timer fires and no input is handled.
    virtual void sleep(int ms) = 0;
    // One step of typing a message; a front end may show it faster than a plain wait.
    virtual void typing_pause(int ms) { sleep(ms); }
    // Mirrors the window model into the screen now.
    virtual void repaint() = 0;

    // Plays a wave file once on mixer channel 0 or 1; errors are silent.
    virtual void play_wave(int channel, const std::filesystem::path& file) = 0;
    // Plays a MIDI file from its start; when it ends by itself the front end calls
    // music_ended(game). Errors are silent.
    virtual void play_music(const std::filesystem::path& file) = 0;
    virtual void stop_music() = 0;

    virtual bool confirm(const std::string& text) = 0; // Yes/No box: true for Yes
    // The same box with No as its default button, for a question whose Yes loses something.
    virtual bool confirm_default_no(const std::string& text) { return confirm(text); }
    virtual void alert(const std::string& text) = 0; // plain message box
    virtual void error(const std::string& text) = 0; // error message box

    virtual Date today() = 0;
    // Writes text into a picture's pixels at x, y (top left of the text) in the font.
    virtual void draw_text(Picture& target, int x, int y, const std::string& text,
                           const Font& font) = 0;
    // Width in pixels of the text in the font.
    virtual int text_width(const std::string& text, const Font& font) = 0;

    // The main window closes for good (after the core's close handler allowed it).
    virtual void close_main_window() = 0;

    // Told of every message typed into the message line (the scenario driver records them).
    virtual void message_typed(const std::string&) {}
};

} // namespace verusora
