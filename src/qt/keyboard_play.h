#pragma once
// Playing one window without the mouse: a focus that is always drawn plainly (or absent),
// moved by Tab, Shift+Tab and the arrows through the buttons, lists and fields the player
// can see and use, Enter and Space to press, Escape for the panel's way back, and a few
// keys for the frequent actions. The keys go to the core as the mouse's input would.

#include <QObject>
#include <QString>

#include <vector>

class QKeyEvent;
class QTimer;
class QWidget;

namespace verusora {

class ControlView;
class GameView;
class WindowView;

// The frequent keys in one line for the help panel, and all of them for the settings window.
QString key_help_line();
QString key_help_text();

class KeyboardPlay : public QObject {
  public:
    KeyboardPlay(GameView& game, WindowView& window);
    ~KeyboardPlay() override;

    // A key pressed in the window; true when it was used (or swallowed during a wait).
    bool key(QKeyEvent* e);
    // The control under the focus ring; null when nothing has the focus.
    ControlView* focused() const { return focus_; }
    // Drops a focus the player can no longer see or use and puts the ring round it.
    void refresh();
    // The controls the focus moves through, the latest panel's first, in reading order.
    std::vector<ControlView*> reachable() const;

  private:
    bool usable(const ControlView* v) const;
    void move(int by);
    void focus(ControlView* v);
    void press(ControlView* v);
    ControlView* way_back() const;
    ControlView* by_name(const char* name) const;
    ControlView* numbered(int n) const;

    GameView& game_;
    WindowView& window_;
    ControlView* focus_ = nullptr;
    QWidget* ring_;
    QTimer* follow_; // keeps the ring on its control while there is a focus
};

} // namespace verusora
