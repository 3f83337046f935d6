#pragma once
// The quit signals (SIGTERM, SIGINT, SIGHUP) taken on a thread of their own, for a process
// that must tidy up before it ends; and a scratch folder that such a signal does not leave
// behind.

#include <filesystem>
#include <functional>
#include <optional>
#include <signal.h>
#include <thread>

namespace verusora::script {

// The three signals.
sigset_t quit_signal_set();

// While it lives, a quit signal runs `on_signal` (with the signal's number) on a thread of its
// own; `on_signal` is to end the process. The signals must be blocked in every thread already
// (pthread_sigmask), so that only this one sees them.
class QuitSignalWatch {
  public:
    explicit QuitSignalWatch(std::function<void(int)> on_signal);
    ~QuitSignalWatch() { stop(); }
    QuitSignalWatch(const QuitSignalWatch&) = delete;
    QuitSignalWatch& operator=(const QuitSignalWatch&) = delete;

    // No longer watched: a signal from now on stays pending for whoever reads it next.
    void stop();

  private:
    void watch(int signal_fd) const;

    std::function<void(int)> on_signal_;
    int stop_fd_ = -1;
    std::thread thread_;
};

// While one lives, a quit signal removes the folder and ends the process with the signal's
// status (128 + its number).
class RemovedOnSignal {
  public:
    explicit RemovedOnSignal(std::filesystem::path folder);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

  private:
    std::filesystem::path folder_;
    sigset_t old_mask_{};
    std::optional<QuitSignalWatch> watch_;
};

} // namespace verusora::script
