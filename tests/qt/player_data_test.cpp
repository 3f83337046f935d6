// Where the desktop game puts the player's data, and the lock of one game per save.
#include "process_fixture.h"

#include "qt/player_data.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace verusora {
namespace {

namespace fs = std::filesystem;

// The flag alone gives the empty path here. The `portable` file is made only after that check, so
// that each of the two causes is tried by itself.
TEST(PlayerData, DataFolderUnlessPortable) {
    test::ScratchHome home;
    QCoreApplication::setApplicationName("verusora");
    const fs::path game = home.path() / "game";
    fs::create_directories(game);
    EXPECT_EQ(choose_data_dir(game, false), home.data() / "verusora");
    EXPECT_EQ(choose_data_dir(game, true), fs::path());
    std::ofstream(game / "portable").put('\n');
    EXPECT_EQ(choose_data_dir(game, false), fs::path());
}

TEST(SaveLock, OneGamePerSaveTillItEnds) {
    test::ScratchHome home;
    {
        SaveLock first(home.data());
        EXPECT_FALSE(first.taken());
        // This temporary asks for the same folder while `first` still holds it: a second lock
        // counts as another game even within one process.
        EXPECT_TRUE(SaveLock(home.data()).taken());
    }
    EXPECT_FALSE(SaveLock(home.data()).taken());
}

TEST(SaveLock, ALockLeftByADeadGameIsTakenOver) {
    test::ScratchHome home;
    QCoreApplication::setApplicationName("verusora");
    pid_t pid = fork();
    if (pid == 0) {
        auto* left = new SaveLock(home.data()); // never released: the game "dies"
        // _exit runs no exit handlers and flushes none of the output buffers copied by the fork.
        // Status 0 tells the parent that the child found the lock free.
        _exit(left->taken() ? 1 : 0);
    }
    ASSERT_EQ(test::wait_for_exit(pid, 20), 0);
    // Without the left-over file the last check would prove nothing, as there would be no old lock
    // to take over.
    ASSERT_TRUE(fs::exists(home.data() / "verusora.lock"));
    EXPECT_FALSE(SaveLock(home.data()).taken());
}

TEST(SaveLock, AFolderWithoutWriteAccessPlaysUnlocked) {
    // No folder can be made under /proc, so no lock file can be either. taken() must mean that
    // another game holds the lock, not that locking failed.
    EXPECT_FALSE(SaveLock("/proc/verusora-no-such-folder").taken());
}

} // namespace
} // namespace verusora
