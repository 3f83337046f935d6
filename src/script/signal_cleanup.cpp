#include "script/signal_cleanup.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace verusora::script {
namespace {

sigset_t quit_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, s);
    return set;
}

} // namespace

RemovedOnSignal::RemovedOnSignal(std::filesystem::path folder) : folder_(std::move(folder)) {
    sigset_t set = quit_set();
    pthread_sigmask(SIG_BLOCK, &set, &old_mask_);
    int signal_fd = signalfd(-1, &set, SFD_CLOEXEC);
    stop_fd_ = eventfd(0, EFD_CLOEXEC);
    if (signal_fd < 0 || stop_fd_ < 0) {
        if (signal_fd >= 0) ::close(signal_fd);
        return; // the signals stay blocked: a signal then waits until the folder is gone
    }
    thread_ = std::thread([this, signal_fd] { watch(signal_fd); });
}

RemovedOnSignal::~RemovedOnSignal() {
    if (thread_.joinable()) {
        const uint64_t one = 1;
        (void)!::write(stop_fd_, &one, sizeof one);
        thread_.join();
    }
    if (stop_fd_ >= 0) ::close(stop_fd_);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    // A signal that came meanwhile takes its usual course now.
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
}

void RemovedOnSignal::watch(int signal_fd) const {
    pollfd fds[2] = {{signal_fd, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0 && errno == EINTR) {
    }
    signalfd_siginfo info{};
    const bool signalled =
        (fds[0].revents & POLLIN) && ::read(signal_fd, &info, sizeof info) == ssize_t{sizeof info};
    ::close(signal_fd);
    if (!signalled) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    _exit(128 + static_cast<int>(info.ssi_signo));
}

} // namespace verusora::script
