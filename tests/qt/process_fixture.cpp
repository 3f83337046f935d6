/*
 * Gives a test a throwaway home folder and waits, with a time limit, for files and child
 * processes. The constructor changes the environment of the whole process and nothing puts the old
 * values back, so it has to run before the fork, the spawn or the library call that is to see
 * them. Both waits poll against the steady clock with short sleeps.
 */
#include "process_fixture.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace verusora::test {

namespace fs = std::filesystem;
using namespace std::chrono;

ScratchHome::ScratchHome() {
    // The test's name and the process id keep tests running side by side apart. GoogleTest gives
    // null here outside a running test, so a ScratchHome must be made within one.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("verusora-home-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_ / "config");
    fs::create_directories(path_ / "data");
    fs::permissions(path_, fs::perms::owner_all); // as a runtime folder must be
    setenv("HOME", path_.c_str(), 1);
    setenv("XDG_DATA_HOME", data().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (path_ / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

ScratchHome::~ScratchHome() {
    std::error_code ec;
    // The overload with an error code does not throw on a file it cannot remove; an exception
    // leaving a destructor would end the program.
    fs::remove_all(path_, ec);
}

bool wait_for_file(const fs::path& file, double seconds) {
    const auto end = steady_clock::now() + duration<double>(seconds);
    while (!fs::exists(file)) {
        if (steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::optional<int> wait_for_exit(pid_t pid, double seconds) {
    const auto end = steady_clock::now() + duration<double>(seconds);
    for (;;) {
        int status = 0;
        // WNOHANG makes waitpid return 0 while the child runs. A death by signal is given as a
        // shell does it: SIGTERM is 15, so the result is 143.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (steady_clock::now() > end) {
            kill(pid, SIGKILL);
            // Reaps the killed child, which would otherwise stay a zombie.
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(5ms);
    }
}

std::string line_of(const fs::path& file, int n) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    for (int i = 1; std::getline(in, line); ++i) {
        if (i < n) continue;
        // getline takes off only the LF, so the CR is still at the end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    // A file that is missing or has fewer than n lines looks the same as an empty line n.
    return {};
}

} // namespace verusora::test
