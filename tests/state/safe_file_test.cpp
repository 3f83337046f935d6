/*
 * Exercises reading and replacing files on a real file system, with links, modes and leftovers
 * that a save folder may hold. Each test builds its own scratch folder, runs one operation and
 * then compares contents, modes and often the full list of names, so a stray temporary file fails
 * the test too. The last test goes through the save functions, which add a backup of the previous
 * save on top of the atomic write.
 */
#include "fixture.h"

#include "state/file_error.h"
#include "state/safe_file.h"
#include "state/save_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace verusora;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::set<std::string> names_in(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Keeps the permission bits together with setuid, setgid and sticky, and drops the file type. If
// stat fails, the zeroed struct makes the result 0. Links are followed.
mode_t mode_of(const fs::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 07777;
}

} // namespace

// Only regular files of a bounded size are read: a FIFO would block for ever, a device or a
// huge file would be read until memory runs out.
TEST(ReadFileBytes, RefusesWhatIsNotASmallRegularFile) {
    test::TempDir dir;
    fs::path fifo = dir.path() / "fifo", zero = dir.path() / "zero", folder = dir.path() / "dat";
    fs::path huge = dir.path() / "huge", exact = dir.path() / "exact";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The path itself is a link, so the check has to look at what it leads to: a character device
    // that never reaches an end.
    fs::create_symlink("/dev/zero", zero);
    put(huge, "");
    fs::resize_file(huge, 3ull << 30); // sparse: the size alone must refuse it
    put(exact, std::string(100, 'x'));
    for (const fs::path& p : {fifo, zero, folder, huge, dir.path() / "missing"})
        EXPECT_THROW(read_file_bytes(p), file_error) << p;
    // The limit is inclusive: 100 bytes are refused at 99 and read at 100.
    EXPECT_THROW(read_file_bytes(exact, 99), file_error);
    EXPECT_EQ(read_file_bytes(exact, 100).size(), 100u);
}

TEST(WriteFileAtomically, NeverWritesThroughALinkAtTheOldTempName) {
    test::TempDir dir;
    fs::path file = dir.dat() / "10.wav", victim = dir.path() / "victim";
    put(victim, "keep me");
    // Opening this name for writing would follow the link and overwrite the victim. The list of
    // names at the end also expects the link itself to be gone.
    fs::create_symlink(victim, dir.dat() / "10.wav.tmp");
    write_file_atomically(file, "new");
    EXPECT_EQ(test::file_text(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(test::file_text(file), "new");
    EXPECT_EQ(names_in(dir.dat()), std::set<std::string>{"10.wav"});
}

// A save linked into another folder (a synced one) stays a link: the file at its end is
// replaced, atomically beside it, and the backup is kept as ever.
TEST(WriteFileAtomically, ReplacesTheFileALinkPointsAtAndKeepsTheLink) {
    test::TempDir dir;
    fs::path synced = dir.path() / "synced";
    fs::create_directories(synced);
    fs::path target = synced / "10.wav", link = dir.dat() / "10.wav";
    fs::path backup = dir.dat() / "10.wav.bak";
    // The second target is relative and counts from the link's own folder, dat, not from the
    // working directory.
    for (const fs::path& pointed : {target, fs::path("../synced/10.wav")}) {
        SCOPED_TRACE(pointed.string());
        // Each round starts afresh: the last one left "new" in the target, create_symlink fails on
        // an existing name, and an old backup could pass for this round's.
        put(target, "old");
        fs::remove(link);
        fs::remove(backup);
        fs::create_symlink(pointed, link);
        write_file_atomically(link, "new", {}, backup);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(test::file_text(target), "new");
        EXPECT_EQ(test::file_text(backup), "old");
        EXPECT_EQ(names_in(synced), std::set<std::string>{"10.wav"});
    }
}

// Two games saving in one folder: each writes its own temporary file.
TEST(WriteFileAtomically, OverlappingWritesDoNotCollide) {
    test::TempDir dir;
    fs::path file = dir.dat() / "10.wav";
    // The callback runs inside the outer write, before its file is put in place. The inner write
    // therefore finishes completely first, and the outer one replaces "second" with "first".
    write_file_atomically(file, "first", [&] { write_file_atomically(file, "second"); });
    EXPECT_EQ(test::file_text(file), "first");
    EXPECT_EQ(names_in(dir.dat()), std::set<std::string>{"10.wav"});
}

TEST(WriteFileAtomically, KeepsTheModeAndRefusesAReadOnlyFile) {
    test::TempDir dir;
    fs::path file = dir.dat() / "10.wav";
    put(file, "old");
    ::chmod(file.c_str(), 0600);
    // Replacing a file means creating a new one, whose mode would otherwise come from the
    // defaults. The private 0600 has to be carried over.
    write_file_atomically(file, "new");
    EXPECT_EQ(mode_of(file), 0600u);

    ::chmod(file.c_str(), 0444);
    // A rename needs write permission on the folder, not on the file it replaces, so a read-only
    // save is protected only by an explicit check.
    EXPECT_THROW(write_file_atomically(file, "newer"), file_error);
    EXPECT_EQ(test::file_text(file), "new");
    EXPECT_EQ(mode_of(file), 0444u);
}

TEST(WriteFileAtomically, AFolderAtTheOldTempNameStopsTheSave) {
    test::TempDir dir;
    fs::path file = dir.dat() / "10.wav";
    put(file, "old");
    // The inner folder keeps the outer one from being empty, so a plain remove cannot clear the
    // name away.
    fs::create_directories(dir.dat() / "10.wav.tmp" / "blocker");
    EXPECT_THROW(write_file_atomically(file, "new"), file_error);
    EXPECT_EQ(test::file_text(file), "old");
}

// Only a crash's leftovers go: the file's own pattern, old enough not to be another game's
// save in flight.
TEST(RemoveStaleTempFiles, RemovesOnlyOldFilesOfItsOwnPatternAndNeverFollowsALink) {
    test::TempDir dir;
    fs::path file = dir.dat() / "10.wav", victim = dir.path() / "victim";
    put(victim, "keep me");
    for (const char* name :
         {"10.wav", "10.wav.tmp", "10.wav.tmp-a1b2c3", "10.wav.tmp-fresh", "10.wav.bak", "10.wavx"})
        put(dir.dat() / name, "x");
    // Only this suffixed file and the link are aged by an hour; "10.wav.tmp-fresh" stays because
    // it is new. The bare "10.wav.tmp" is just as new and still has to go, so age does not spare
    // the old fixed name.
    fs::last_write_time(dir.dat() / "10.wav.tmp-a1b2c3", fs::file_time_type::clock::now() - 1h);
    fs::create_symlink(victim, dir.dat() / "10.wav.tmp-link");
    // Ages the link itself: the access time is left alone, the modification time goes back an
    // hour, and AT_SYMLINK_NOFOLLOW keeps the victim's time untouched. fs::last_write_time would
    // have followed the link.
    struct timespec old[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, (dir.dat() / "10.wav.tmp-link").c_str(), old, AT_SYMLINK_NOFOLLOW);
    remove_stale_temp_files(file);
    EXPECT_EQ(names_in(dir.dat()),
              (std::set<std::string>{"10.wav", "10.wav.tmp-fresh", "10.wav.bak", "10.wavx"}));
    EXPECT_EQ(test::file_text(victim), "keep me");
}

TEST(SaveBackup, EachSaveKeepsThePreviousOne) {
    test::TempDir dir;
    fs::path file = save_file_path(dir.path()), backup = save_backup_path(file);
    EXPECT_EQ(backup.filename(), "10.wav.bak");
    GameState s;
    Random random(1);
    new_game_record(s, random);
    write_save_file(s, file);
    EXPECT_FALSE(fs::exists(backup)); // nothing to keep yet
    std::string first = test::file_text(file);
    s.hero_name = "二度目";
    write_save_file(s, file);
    EXPECT_EQ(test::file_text(backup), first);
    std::string second = test::file_text(file);
    s.hero_name = "三度目";
    write_save_file(s, file);
    EXPECT_EQ(test::file_text(backup), second);
    EXPECT_EQ(names_in(dir.dat()), (std::set<std::string>{"10.wav", "10.wav.bak"}));

    // A damaged save is replaced, but never becomes the backup.
    put(file, "damaged\r\n");
    // At this point the backup holds the second save. Copying the damaged file over it would lose
    // the last readable record.
    std::string kept = test::file_text(backup);
    write_save_file(s, file);
    EXPECT_EQ(test::file_text(backup), kept);
}
