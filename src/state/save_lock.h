#pragma once
// One game at a time on a save: the desktop game and the scenario driver both hold an flock on
// `verusora.lock` beside the save for their whole run. The kernel lets go of a lock whose
// holder died, so an empty, garbled or foreign lock file left behind blocks nobody.

#include <filesystem>

namespace verusora {

class SaveLock {
  public:
    explicit SaveLock(const std::filesystem::path& folder);
    ~SaveLock() { release(); }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // A running game holds the lock: this one must not play on the save.
    bool taken() const { return taken_; }
    // This game holds it (false also where no lock could be made: a read-only folder).
    bool held() const { return fd_ >= 0; }
    const std::filesystem::path& file() const { return file_; }
    // Removes the lock file and lets go (also done at destruction).
    void release();

  private:
    std::filesystem::path file_;
    int fd_ = -1;
    bool taken_ = false;
};

} // namespace verusora
