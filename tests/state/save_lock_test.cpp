// One game at a time on a save: a held lock refuses the next, and whatever a dead game left
// at the lock's name blocks nobody.
#include "fixture.h"

#include "state/save_lock.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace verusora;
namespace fs = std::filesystem;

TEST(SaveLock, AHeldLockRefusesTheNextGameAndIsGoneOnceLetGo) {
    test::TempDir dir;
    {
        // The inner block sets the lock's lifetime: the destructor lets go and removes the file,
        // which the checks after the block rely on.
        SaveLock first(dir.path());
        ASSERT_TRUE(first.held());
        SaveLock second(dir.path());
        // A refused lock is an ordinary object to be asked, not an exception, and it still reports
        // which file stood in the way.
        EXPECT_TRUE(second.taken());
        EXPECT_FALSE(second.held());
        EXPECT_EQ(second.file(), dir.path() / "verusora.lock");
    }
    EXPECT_FALSE(fs::exists(dir.path() / "verusora.lock"));
    SaveLock again(dir.path());
    EXPECT_FALSE(again.taken());
    EXPECT_TRUE(again.held());
}

TEST(SaveLock, WhatADeadGameLeftAtTheLocksNameBlocksNobody) {
    const struct {
        const char* what;
        void (*leave)(const fs::path&);
    } cases[] = {
        {"an empty file", [](const fs::path& f) { std::ofstream(f).flush(); }},
        {"garbage", [](const fs::path& f) { std::ofstream(f) << "\x01\xff not a pid\n"; }},
        {"a dead game's pid", [](const fs::path& f) { std::ofstream(f) << "999999999\n"; }},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }},
        {"a link", [](const fs::path& f) { fs::create_symlink("/nonexistent/lock", f); }},
        {"a file it may not write",
         [](const fs::path& f) {
             // Written before the permissions are cut, as the open would otherwise fail. Process 1
             // normally exists, so a live pid in the file must not by itself count as a held lock.
             std::ofstream(f) << "1\n";
             fs::permissions(f, fs::perms::owner_read);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that neither the leftover nor the lock of one case
        // reaches the next.
        test::TempDir dir;
        c.leave(dir.path() / "verusora.lock");
        SaveLock lock(dir.path());
        EXPECT_FALSE(lock.taken());
        EXPECT_TRUE(lock.held());
        // The temporary lock is refused while the first is alive, even within the same process.
        // This shows that the leftover was really replaced by a working lock, not merely ignored.
        EXPECT_TRUE(SaveLock(dir.path()).taken()); // and it holds for this game
    }
}
