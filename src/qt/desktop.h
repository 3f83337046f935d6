#pragma once
// The comforts of the desktop window around the game, none of which changes what the game
// does: zoom, keyboard play, fast-forward, screenshots, volumes, the music resting while the
// window is away, and the settings that keep them.

#include "front/key_play.h"
#include "front/pad.h"
#include "qt/settings.h"

#include <QObject>
#include <QString>

#include <memory>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace verusora {

struct FastForward;
class GameView;
class KeyboardPlay;
class LatePad;
struct PadEvent;
class LateSound;
class SettingsDialog;
class WindowView;

class Desktop : public QObject {
  public:
    // `fast` and `sound` may be null: a window without the desktop's platform.
    Desktop(GameView& view, FastForward* fast, LateSound* sound);
    ~Desktop() override;

    const Settings& settings() const { return settings_; }
    // Takes effect at once and is kept for the next start.
    void apply(const Settings& s);
    void set_zoom(int z);
    // Writes a picture of the main window and says so on its title bar for two seconds.
    QString screenshot();
    void open_settings();
    // The gamepads play the window the story window is not covering, as the keys do.
    void attach_pads(LatePad& pads);
    void pad_event(const PadEvent& e);
    KeyboardPlay& keyboard() { return *main_keys_; }
    SettingsDialog* dialog() const { return dialog_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool key_pressed(KeyboardPlay& keys, QKeyEvent* e);
    void place_help_extras();
    void window_active(bool active);
    void show_title();

    GameView& view_;
    FastForward* fast_;
    LateSound* sound_;
    Settings settings_;
    Hurry hurry_; // both windows' keys and the mouse's right button
    std::unique_ptr<KeyboardPlay> main_keys_, story_keys_;
    QPushButton* settings_button_ = nullptr; // on the help panel
    QLabel* keys_line_ = nullptr;            // likewise
    LatePad* pads_ = nullptr;
    Stick stick_;
    SettingsDialog* dialog_ = nullptr;
    QString announcement_; // on the title bar for a while
    int shot_serial_ = 0;  // the announcement the title bar shows
};

} // namespace verusora
