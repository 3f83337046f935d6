#pragma once
// A scratch folder that a quit signal (SIGTERM, SIGINT, SIGHUP) does not leave behind: while
// one of these lives, the signals are taken by a thread of its own, which removes the folder
// and ends the process with the signal's status (128 + its number).

#include <filesystem>
#include <signal.h>
#include <thread>

namespace verusora::script {

class RemovedOnSignal {
  public:
    explicit RemovedOnSignal(std::filesystem::path folder);
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

  private:
    void watch(int signal_fd) const;

    std::filesystem::path folder_;
    sigset_t old_mask_{};
    int stop_fd_ = -1;
    std::thread thread_;
};

} // namespace verusora::script
