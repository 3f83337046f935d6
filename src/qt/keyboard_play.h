#pragma once
// Keyboard play on the desktop: Qt's keys translated into the physical keys of the shared
// keyboard play (front/key_play.h), its deeds done through the widgets as the mouse does them,
// and the focus ring drawn where it says.

#include "front/key_play.h"
#include "front/pad.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <unordered_map>
#include <vector>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace verusora {

class ControlView;
class GameView;
class WindowView;

// The frequent keys in one line for the help panel, and all of them for the settings window.
QString key_help_line();
QString key_help_text();

// The key a Qt key event is for keyboard play: the physical key where the platform names it
// (an X keycode), so Shift+1 is still 1; else Qt's key.
Key key_of(const QKeyEvent& e);
Mods mods_of(const QKeyEvent& e);

class KeyboardPlay : public QObject {
  public:
    KeyboardPlay(GameView& game, WindowView& window, Hurry* hurry);
    ~KeyboardPlay() override;

    // A key pressed in the window; true when it was used (or swallowed during a wait).
    bool key(QKeyEvent* e);
    void key_released(QKeyEvent* e);
    // A gamepad's button, as the key it stands for (a focused list or bar takes its arrows as
    // its own); true when it asks for the settings.
    bool pad(PadButton b);
    void pad_released(PadButton b);
    // The control under the focus ring; null when nothing (or a button of the desktop's) has it.
    ControlView* focused() const;
    const KeyPlay& play() const { return play_; }
    // After a change of the model: a focus gone is dropped, a panel that opened takes its first
    // focus, and the ring goes round it.
    void refresh();
    // The ring again where the focus is (after a zoom).
    void place_ring();
    // The controls the focus moves through, the latest panel's first, in reading order.
    std::vector<ControlView*> reachable() const;
    // The pointer pressed a control of the window: its panel opens on it next time.
    void pressed(Control& c) { chosen_by_pointer(play_, c); }
    // A button of the desktop's own on a panel of the model, at its design place.
    void add_button(QPushButton* b, Control& panel, QRect place);
    // Fast-forward went on or off by a key.
    std::function<void()> on_hurry_changed;

  private:
    void carry_out(const KeyDeed& d);
    void give_toolkit_focus();
    void move_own(Key k);

    GameView& game_;
    WindowView& window_;
    KeyPlay play_;
    QWidget* ring_;
    std::unordered_map<const Control*, QPushButton*> buttons_; // the desktop's own
    uint64_t seen_changes_ = ~0ull;
};

} // namespace verusora
