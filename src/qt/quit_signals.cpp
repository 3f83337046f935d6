/*
 * Ends the game on a quit signal in one of two ways. During the start, StartUpQuit deletes the
 * files named to it and leaves the process at once. Later a QuitSignals object reads the blocked
 * signals from a descriptor: its notifier wakes read_signal() in the event loop, and serve() saves
 * and exits, or, while a handler runs, hurries the platform and tries again by timer.
 */
#include "qt/quit_signals.h"

#include "qt/game_view.h"
#include "qt/qt_platform.h"
#include "shell/events.h"
#include "shell/game.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/signalfd.h>
#include <unistd.h>

namespace verusora {

void block_quit_signals() {
    sigset_t set = script::quit_signal_set();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void unblock_quit_signals() {
    sigset_t set = script::quit_signal_set();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void StartUpQuit::remove_on_quit(std::filesystem::path file) {
    std::lock_guard lock(m_);
    files_.push_back(std::move(file));
}

void StartUpQuit::quit(int signo) {
    // Held until the process is gone, so a remove_on_quit() running at the same time either has
    // its file in the list already or never returns.
    std::lock_guard lock(m_);
    std::error_code ec;
    // The error code keeps a file that cannot be removed from throwing and stopping the loop.
    for (const std::filesystem::path& file : files_) std::filesystem::remove(file, ec);
    std::fprintf(stderr, "verusora: ended by signal %d while starting\n", signo);
    // _exit() flushes no streams and runs no destructors or exit handlers, so the output is
    // flushed by hand first.
    std::fflush(nullptr);
    _exit(0);
}

QuitSignals::QuitSignals(Game& g, GameView& view, QtPlatform& platform)
    : g_(g), view_(view), platform_(platform) {
    sigset_t set = script::quit_signal_set();
    fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        std::perror("verusora: signalfd");
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { read_signal(); });
    retry_.setInterval(20);
    connect(&retry_, &QTimer::timeout, this, [this] { serve(); });
}

QuitSignals::~QuitSignals() {
    // The notifier must go before the descriptor it watches is closed.
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
}

void QuitSignals::read_signal() {
    signalfd_siginfo info;
    // The descriptor does not block, so the loop ends once it is empty; several waiting signals
    // lead to a single serve().
    bool any = false;
    while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) any = true;
    if (any) serve();
}

void QuitSignals::serve() {
    // Inside a handler (its waits and boxes run nested event loops) the rules are mid-way:
    // its boxes are answered safely and its waits cut short, and the quit comes once it has
    // returned.
    if (g_.handlers_running > 0 || view_.blocked()) {
        platform_.quit_soon();
        // serve() runs again every 20 ms until no handler is left; further signals meanwhile do
        // not restart the timer.
        if (!retry_.isActive()) retry_.start();
        return;
    }
    retry_.stop();
    const std::string failure = close_for_signal(g_);
    view_.close_all();
    if (!failure.empty()) std::fprintf(stderr, "verusora: not saved: %s\n", failure.c_str());
    QCoreApplication::exit(failure.empty() ? 0 : 1);
}

} // namespace verusora
