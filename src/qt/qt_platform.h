#pragma once
// The Platform of the desktop game: waits that keep the windows painted and answering the
// desktop, Qt message boxes, text drawn with QPainter, the system date, and SDL sound.

#include "shell/fast_forward.h"
#include "shell/platform.h"

#include <chrono>
#include <memory>

class QMessageBox;
class QWidget;

namespace verusora {

struct Game;
class GameView;
class LateSound;

class QtPlatform : public Platform {
  public:
    // `sound`: open the audio device, in the background (off for tests and still pictures).
    explicit QtPlatform(bool sound);
    ~QtPlatform() override;

    // The game and its view, once both exist.
    void attach(Game& g, GameView& view);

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

    // A quit signal came while a handler runs: the open box and every later one take their
    // safe answer (No, OK) and the waits end at once, so the handler returns and the game
    // can save and end.
    void quit_soon();

    // The player's hurry: it shortens the waits, never skips or reorders them.
    FastForward& fast() { return fast_; }
    LateSound* sound() const { return sound_.get(); }

  private:
    void wait(int ms, bool typing);
    bool paint_due(int ms);
    QWidget* box_parent() const;
    // `safe`: the button the box returns when the game is quitting.
    int run_box(QMessageBox& box, int safe);
    bool ask(const std::string& text, bool default_yes);

    std::unique_ptr<LateSound> sound_;
    Game* game_ = nullptr;
    GameView* view_ = nullptr;
    std::chrono::steady_clock::time_point last_wake_{}, last_paint_{};
    FastForward fast_;
    bool quitting_ = false;
    QMessageBox* open_box_ = nullptr; // the box being shown, and its safe answer
    int open_safe_ = 0;
};

} // namespace verusora
