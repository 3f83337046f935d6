// Where a game's files are: the two layouts, the first start's seed, the installed game folder.
#include "fixture.h"
#include "state/game_files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace verusora {
namespace {

namespace fs = std::filesystem;

// Missing parent folders are made first because an ofstream does not create them. The stream is a
// temporary, so it is closed when the statement ends and the bytes can be read back at once;
// binary mode keeps the "\r\n" as given.
void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(GameFiles, PortableAndDataFolderLayouts) {
    GameFiles portable(fs::path("/g"));
    EXPECT_EQ(portable.save, "/g/dat/10.wav");
    EXPECT_EQ(portable.report, "/g/投稿用.txt");
    GameFiles home("/g", "/home/u/.local/share/verusora");
    EXPECT_EQ(home.save, "/home/u/.local/share/verusora/10.wav");
    EXPECT_EQ(home.report, "/home/u/.local/share/verusora/投稿用.txt");
    EXPECT_EQ(home.dat_dir(), "/g/dat");
    // With a data folder only the save and the report move. The shipped record is still looked up
    // in the game folder, which is where the seeding takes it from.
    EXPECT_EQ(home.shipped_save(), "/g/dat/10.wav");
}

TEST(GameFiles, FirstStartSeedsTheDataFolderAndLaterStartsLeaveTheSave) {
    test::TempDir dir;
    write(dir.dat() / "10.wav", "shipped\r\n");
    // Neither "data" nor "verusora" exists yet, so seeding has to create both levels before it can
    // copy.
    GameFiles files(dir.path(), dir.path() / "data" / "verusora");
    seed_save(files);
    EXPECT_EQ(test::file_text(files.save), "shipped\r\n");
    // The save now differs from the shipped record, so a second copy would show up as "shipped"
    // again.
    write(files.save, "played\r\n");
    seed_save(files);
    EXPECT_EQ(test::file_text(files.save), "played\r\n");
}

TEST(GameFiles, NoShippedRecordLeavesAnEmptyDataFolder) {
    test::TempDir dir;
    GameFiles files(dir.path(), dir.path() / "data");
    seed_save(files);
    EXPECT_TRUE(fs::is_directory(dir.path() / "data"));
    EXPECT_FALSE(fs::exists(files.save));
}

TEST(GameFiles, GameFolderBesideTheProgramElseTheInstalledShare) {
    test::TempDir dir;
    fs::create_directories(dir.path() / "build" / "dat");
    fs::create_directories(dir.path() / "prefix" / "bin");
    fs::create_directories(dir.path() / "prefix" / "share" / "verusora" / "dat");
    fs::create_directories(dir.path() / "usr" / "games");
    fs::create_directories(dir.path() / "usr" / "share" / "games" / "verusora" / "dat");
    EXPECT_EQ(game_folder_of(dir.path() / "build"), dir.path() / "build");
    // Neither bin nor games has a dat of its own, so the answer comes from the share folder beside
    // it: ../share/verusora for bin, ../share/games/verusora for games.
    EXPECT_EQ(game_folder_of(dir.path() / "prefix" / "bin"),
              dir.path() / "prefix" / "share" / "verusora");
    EXPECT_EQ(game_folder_of(dir.path() / "usr" / "games"),
              dir.path() / "usr" / "share" / "games" / "verusora");
    // When no candidate fits, the program's own folder comes back unchanged, even though it does
    // not exist.
    EXPECT_EQ(game_folder_of(dir.path() / "nowhere"), dir.path() / "nowhere");
}

} // namespace
} // namespace verusora
