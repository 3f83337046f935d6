#pragma once
// SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C, timeout, a desktop logout) end the game the way
// closing its window does: the auto-save, without the goodbye box. They are read from a
// signalfd in the Qt event loop; one that arrives while a handler runs answers its open box
// with the safe choice, cuts its waits short and takes effect once it has returned.

#include <QObject>
#include <QTimer>

#include "script/signal_cleanup.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

class QSocketNotifier;

namespace verusora {

struct Game;
class GameView;
class QtPlatform;

// Blocks the three signals so that only the signalfd sees them (the sound module tells SDL to
// install no handlers of its own). Call first in main(), before any thread starts: threads
// inherit the mask.
void block_quit_signals();
// Gives the three signals back their default (the process ends), for a game that stops before
// it plays and has nothing to save.
void unblock_quit_signals();

// Until the game's own handler is in place a quit signal ends the start at once, whatever
// the start is waiting for: nothing has been played, so nothing is saved. The files named
// (the save's lock) are removed first. Make it right after block_quit_signals().
class StartUpQuit {
  public:
    StartUpQuit() : watch_([this](int signo) { quit(signo); }) {}

    void remove_on_quit(std::filesystem::path file);
    // The game's handler takes over; a signal from now on waits for it.
    void stop() { watch_.stop(); }

  private:
    [[noreturn]] void quit(int signo);

    std::mutex m_;
    std::vector<std::filesystem::path> files_;
    script::QuitSignalWatch watch_; // last: it may call quit() as soon as it is made
};

class QuitSignals : public QObject {
  public:
    QuitSignals(Game& g, GameView& view, QtPlatform& platform);
    ~QuitSignals() override;

  private:
    void read_signal();
    void serve();

    Game& g_;
    GameView& view_;
    QtPlatform& platform_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer retry_; // while a handler runs
};

} // namespace verusora
