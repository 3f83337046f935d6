/*
 * Handles quit signals on an ordinary thread, where code that would be barred from a signal
 * handler can run. The watcher polls a signalfd for the signals and an eventfd through which
 * stop() wakes it. RemovedOnSignal blocks the signals, starts a watch that deletes its folder, and
 * takes both down again in reverse order.
 */
#include "script/signal_cleanup.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <poll.h>
#include <unistd.h>
#ifndef __EMSCRIPTEN__
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#endif

namespace verusora::script {

sigset_t quit_signal_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, s);
    return set;
}

QuitSignalWatch::QuitSignalWatch(std::function<void(int)> on_signal)
    : on_signal_(std::move(on_signal)) {
#ifdef __EMSCRIPTEN__
    // Under node no signal reaches the program (node itself ends on one): nothing to watch.
    return;
#else
    sigset_t set = quit_signal_set();
    int signal_fd = signalfd(-1, &set, SFD_CLOEXEC);
    stop_fd_ = eventfd(0, EFD_CLOEXEC);
    if (signal_fd < 0 || stop_fd_ < 0) {
        // Unwatched, a signal stays pending until the program reads it or lets it through.
        std::perror("quit signals");
        if (signal_fd >= 0) ::close(signal_fd);
        return;
    }
    // The thread takes over signal_fd and closes it in watch(); stop_fd_ stays with the object.
    thread_ = std::thread([this, signal_fd] { watch(signal_fd); });
#endif
}

void QuitSignalWatch::stop() {
    // A second call finds no joinable thread and stop_fd_ at -1, so the destructor may follow an
    // explicit stop().
    if (thread_.joinable()) {
        const uint64_t one = 1;
        (void)!::write(stop_fd_, &one, sizeof one);
        thread_.join();
    }
    if (stop_fd_ >= 0) ::close(stop_fd_);
    stop_fd_ = -1;
}

void QuitSignalWatch::watch([[maybe_unused]] int signal_fd) const {
#ifndef __EMSCRIPTEN__
    pollfd fds[2] = {{signal_fd, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0 && errno == EINTR) {
    }
    signalfd_siginfo info{};
    // A signal that arrived together with the stop request is still handled, because stop_fd_ is
    // not looked at here.
    const bool signalled =
        (fds[0].revents & POLLIN) && ::read(signal_fd, &info, sizeof info) == ssize_t{sizeof info};
    ::close(signal_fd);
    if (signalled) on_signal_(static_cast<int>(info.ssi_signo));
#endif
}

RemovedOnSignal::RemovedOnSignal(std::filesystem::path folder) : folder_(std::move(folder)) {
    sigset_t set = quit_signal_set();
    // Must come before the watch starts: its thread inherits this mask, and an unblocked signal
    // would bypass the signalfd.
    pthread_sigmask(SIG_BLOCK, &set, &old_mask_);
    watch_.emplace([this](int signo) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        // Ends the process from this thread without running destructors, which could otherwise
        // wait on this very thread. SIGTERM, 15, gives status 143.
        _exit(128 + signo);
    });
}

RemovedOnSignal::~RemovedOnSignal() {
    // Joins the watcher before the folder goes and before the old mask is back.
    watch_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    // A signal that came meanwhile takes its usual course now.
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
}

} // namespace verusora::script
