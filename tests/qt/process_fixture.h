#pragma once
// Child processes for the tests of the game's life: a scratch home with its own XDG folders,
// waiting for a file to appear, and waiting for a child's end without hanging the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace verusora::test {

// A scratch HOME with XDG_DATA_HOME and XDG_CONFIG_HOME inside, set for this process and
// its children, so nothing touches the real user's files.
class ScratchHome {
  public:
    ScratchHome();
    ~ScratchHome();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path data() const { return path_ / "data"; }

  private:
    std::filesystem::path path_;
};

// True once the file exists, false after `seconds`.
bool wait_for_file(const std::filesystem::path& file, double seconds);
// The child's exit status, or nothing when it had not ended after `seconds` (then it is
// killed).
std::optional<int> wait_for_exit(pid_t pid, double seconds);
// Line n (1-based) of a CR LF text file.
std::string line_of(const std::filesystem::path& file, int n);

} // namespace verusora::test
