// Closing the window: where the save goes, the question after a failed save, and the close a
// quit signal makes.
#include "scratch_game.h"
#include "test_platform.h"

#include "shell/close.h"
#include "shell/events.h"
#include "state/text_file.h"

#include <gtest/gtest.h>

using namespace verusora;
namespace fs = std::filesystem;

namespace {

const std::string ask_unsaved = "セーブできませんでした。セーブせずに終了しますか？";

// Game folder and data folder are set apart so that a test can tell which one a save went to. The
// title box is hidden because a close on the title saves nothing, and the money is a value easy to
// find in the saved record.
struct CloseFixture : ::testing::Test {
    test::ScratchGameDir dir;
    test::GameFixture fx;
    Game& g = *fx.game;
    CloseFixture() {
        g.game_dir = dir.path();
        g.data_dir = dir.path() / "home" / "verusora";
        fs::create_directories(g.data_dir);
        g.form.start_box.hide(); // on the map
        g.state.money = 4321;
    }
    // A data folder that is not there: every save fails.
    void break_saves() { g.data_dir = dir.path() / "missing" / "verusora"; }
};

TEST_F(CloseFixture, SavesIntoTheDataFolderAndLeavesTheGameFolder) {
    // Taken before the close, to show afterwards that the shipped record kept every byte.
    const std::string shipped = read_file_bytes(dir.path() / "dat" / "10.wav");
    EXPECT_TRUE(request_close(g));
    EXPECT_TRUE(fs::exists(g.data_dir / "10.wav"));
    EXPECT_TRUE(fs::exists(g.data_dir / "投稿用.txt"));
    EXPECT_EQ(read_file_bytes(dir.path() / "dat" / "10.wav"), shipped);
    EXPECT_FALSE(fs::exists(dir.path() / "投稿用.txt"));
}

TEST_F(CloseFixture, FailedSaveAsksAndOnlyYesQuits) {
    break_saves();
    // No comes first because the game must still be open for the second round; yes closes it.
    // Boxes are cleared each round, so the count of two means one error and one question per
    // attempt.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        fx.platform.boxes.clear();
        fx.platform.answers = {yes};
        EXPECT_EQ(request_close(g), yes);
        EXPECT_EQ(g.closed, yes);
        ASSERT_EQ(fx.platform.boxes.size(), 2u);
        EXPECT_TRUE(fx.platform.boxes[0].starts_with("error: "));
        EXPECT_EQ(fx.platform.boxes[1], ask_unsaved);
    }
}

TEST_F(CloseFixture, SignalSavesWithoutAnyBox) {
    EXPECT_EQ(close_window_for_signal(g), "");
    EXPECT_TRUE(g.closed);
    EXPECT_TRUE(fx.platform.boxes.empty());
    // The record holds one value a line with CR LF ends, so this finds 4321 only as a whole line.
    EXPECT_NE(read_file_bytes(g.data_dir / "10.wav").find("\r\n4321\r\n"), std::string::npos);
}

// A signal has nobody to ask: the failure comes back as the returned text, and the game closes all
// the same.
TEST_F(CloseFixture, SignalClosesEvenWhenTheSaveFails) {
    break_saves();
    EXPECT_NE(close_window_for_signal(g), "");
    EXPECT_TRUE(g.closed);
    EXPECT_TRUE(fx.platform.boxes.empty());
}

TEST_F(CloseFixture, SignalOnTheTitleSavesNothing) {
    g.form.start_box.show();
    EXPECT_EQ(close_window_for_signal(g), "");
    EXPECT_TRUE(g.closed);
    EXPECT_FALSE(fs::exists(g.data_dir / "10.wav"));
}

} // namespace
