/*
 * Drives the game core without a window: a test puts a Game on a recording platform, sends it
 * events, then reads the controls, the state and the message boxes the platform collected. Tests
 * of start-up call start_up and look at what it left on the form. Tests of the event rules put
 * their own handlers on a control and send the event through fire or tick, so the bookkeeping
 * around a handler runs as in play. Tests that change files on disk do so in scratch folders.
 */
#include "scratch_game.h"
#include "test_platform.h"

#include "shell/drawing.h"
#include "shell/events.h"
#include "shell/start_up.h"
#include "state/file_error.h"
#include "state/harness_error.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <new>
#include <stdexcept>

using namespace verusora;

TEST(StartUp, ShowsTheTitleWithANamelessPennilessRecord) {
    test::GameFixture fx;
    Game& g = *fx.game;
    start_up(g);
    EXPECT_TRUE(g.form.visible);
    EXPECT_FALSE(g.form2.visible);
    EXPECT_TRUE(g.form.start_box.visible);
    EXPECT_TRUE(g.form.about_box.visible);
    EXPECT_FALSE(g.form.map_box.visible);
    EXPECT_EQ(g.state.hero_name, "");
    EXPECT_EQ(g.state.money, 0);
    EXPECT_EQ(g.state.spirit_name, "ヘビの子"); // the rest of the save stays
    EXPECT_EQ(g.form.start_box.left, 0);
    EXPECT_EQ(g.form.start_box.top, 0);
    EXPECT_EQ(g.form.width, 717);
    EXPECT_EQ(g.form.height, 422);
    EXPECT_EQ(fx.platform.music, std::vector<std::string>{"claping.mid"});
}

TEST(StartUp, FailedLoadShowsTheErrorAndSkipsTheRest) {
    test::RecordingPlatform platform;
    Game g(platform, "/nonexistent-game-folder", 1);
    start_up(g);
    ASSERT_EQ(platform.boxes.size(), 1u);
    // rfind with start 0 can match only at the very beginning, so this is a prefix test and leaves
    // the rest of the message free.
    EXPECT_EQ(platform.boxes[0].rfind("error: ", 0), 0u);
    EXPECT_TRUE(platform.music.empty());
    // A start that succeeds moves start_box to top 0, so any other value shows that this step was
    // not reached.
    EXPECT_NE(g.form.start_box.top, 0);
    EXPECT_TRUE(g.form.visible);
}

// Pictures are read from their files when first needed; a file that is missing or no picture
// still ends its group at start-up.
TEST(StartUp, PicturesAreTheirFilesOnceReadAndABadFileEndsItsGroup) {
    test::ScratchGameDir dir;
    std::filesystem::copy(std::filesystem::path(GAME_DIR) / "cg", dir.path() / "cg");
    // The file exists but does not decode. toy16 still gets its picture, while toy17, toy99 and
    // the first painting stay empty.
    std::ofstream(dir.path() / "cg" / "toy17.bmp") << "no picture";
    test::RecordingPlatform platform;
    Game g(platform, dir.path(), 1);
    start_up(g);
    MainForm& f = g.form;

    Picture unit;
    ASSERT_TRUE(load_bitmap(dir.path() / "cg" / "unit19.bmp", unit));
    // Must come before the loop below, which reads the pixels and so ends the pending state.
    EXPECT_NE(f.bak2.picture.pending, nullptr); // not read yet
    for (Control* c : {&f.bak, &f.bak2, &f.bak4}) {
        EXPECT_EQ(c->picture.width, unit.width);
        EXPECT_EQ(c->picture.height, unit.height);
        EXPECT_EQ(c->picture.at(unit.width - 1, unit.height - 1),
                  unit.at(unit.width - 1, unit.height - 1));
        // The length is taken from unit, so this comparison relies on both pictures having the
        // size checked above.
        EXPECT_EQ(std::vector<uint32_t>(c->picture.data(), c->picture.data() + unit.pixels.size()),
                  unit.pixels);
    }
    EXPECT_FALSE(f.toy16.picture.empty());
    EXPECT_TRUE(f.toy17.picture.empty()); // the bad file, and the rest of its group
    EXPECT_TRUE(f.toy99.picture.empty());
    EXPECT_TRUE(f.paintings[0].picture.empty());
}

TEST(Events, TimerTicksWaitWhileAHandlerRuns) {
    test::GameFixture fx;
    Game& g = *fx.game;
    int ticks = 0;
    g.form.idle_timer.on_timer = [&] { ++ticks; };
    // The tick is tried from inside the click handler, so it has to return false without calling
    // on_timer.
    g.form.shop_menu_button.on_click = [&] { EXPECT_FALSE(tick(g, g.form.idle_timer)); };
    EXPECT_TRUE(fire(g, g.form.shop_menu_button, Event::click));
    // Still 0 once the click handler has ended: the refused tick is dropped, not kept for later.
    // The next tick therefore brings the count to 1, not 2.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(tick(g, g.form.idle_timer));
    EXPECT_EQ(ticks, 1);
}

TEST(Events, HelpPanelTakesTheTrackBarFromTheSavedDelay) {
    test::GameFixture fx;
    Game& g = *fx.game;
    start_up(g);
    // Set after start_up, which loads the record and could replace the value.
    g.state.message_delay_ms = 600;
    fire(g, g.form.help_button, Event::click);
    EXPECT_TRUE(g.form.help_box.visible);
    // Both pairs checked here fit 250 ms plus 50 ms a position: 250 + 7 * 50 = 600, and position 0
    // gives 250.
    EXPECT_EQ(g.form.e_sp_l.track_pos, 7);
    // Placing the track bar must not change the delay it was placed from.
    EXPECT_EQ(g.state.message_delay_ms, 600);
    slide_track(g, g.form.e_sp_l, 0);
    EXPECT_EQ(g.state.message_delay_ms, 250);
}

TEST(Events, ClosingOnTheTitleSavesNothingElsewhereSaves) {
    test::GameFixture fx;
    Game& g = *fx.game;
    // An empty folder of its own, so a 10.wav found there can only come from a close in this test.
    g.game_dir = test::new_scratch_dir("verusora-close-test-");
    std::filesystem::create_directories(g.game_dir / "dat");
    g.form.start_box.show();
    EXPECT_TRUE(request_close(g));
    EXPECT_FALSE(std::filesystem::exists(g.game_dir / "dat" / "10.wav"));
    // Reset so that the same Game can be closed a second time, now off the title.
    g.closed = false;
    g.form.start_box.hide();
    EXPECT_TRUE(request_close(g));
    EXPECT_TRUE(std::filesystem::exists(g.game_dir / "dat" / "10.wav"));
    EXPECT_EQ(fx.platform.boxes.back(), "ＡＵＴＯセーブ完了\r\rまたね★");
    std::filesystem::remove_all(g.game_dir);
}

// Whatever a handler throws ends it in the error box, never the program; the harness's own
// errors still reach the harness.
TEST(Events, EveryErrorAHandlerThrowsBecomesAnErrorBox) {
    test::GameFixture fx;
    Game& g = *fx.game;
    const struct {
        std::function<void()> body;
        const char* box;
    } cases[] = {
        {[] { throw file_error("ファイルを開けません：x"); }, "error: ファイルを開けません：x"},
        {[] { throw std::bad_alloc(); }, "error: メモリが足りません"},
        {[] { throw std::out_of_range("vector"); }, "error: 内部エラー：vector"},
        {[] { throw 7; }, "error: 内部エラー"},
    };
    // A file_error shows its own text and bad_alloc a fixed one. Other standard exceptions show
    // what() behind the internal error prefix, and a thrown int, which has no text, shows the
    // prefix alone.
    for (const auto& c : cases) {
        fx.platform.boxes.clear();
        g.form.shop_menu_button.on_click = c.body;
        EXPECT_TRUE(fire(g, g.form.shop_menu_button, Event::click));
        // Comparing the whole list also proves that there was just one box.
        EXPECT_EQ(fx.platform.boxes, std::vector<std::string>{c.box});
        // The count must come back to 0 even when the handler leaves by a throw.
        EXPECT_EQ(g.handlers_running, 0);
    }
    g.form.shop_menu_button.on_click = [] { throw harness_error("no answer"); };
    EXPECT_THROW(fire(g, g.form.shop_menu_button, Event::click), harness_error);
}

TEST(StartUp, ClearsTheTemporaryFilesACrashLeft) {
    test::RecordingPlatform platform;
    test::ScratchGameDir dir;
    for (const char* name : {"10.wav.tmp", "10.wav.tmp-stale1", "10.wav.bak.tmp-stale2"}) {
        std::ofstream(dir.path() / "dat" / name) << "x";
        // Dated an hour back, so that the files look left over and not just written.
        std::filesystem::last_write_time(dir.path() / "dat" / name,
                                         std::filesystem::file_time_type::clock::now() -
                                             std::chrono::hours(1));
    }
    Game g(platform, dir.path(), 1);
    start_up(g);
    for (const char* name : {"10.wav.tmp", "10.wav.tmp-stale1", "10.wav.bak.tmp-stale2"})
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "dat" / name)) << name;
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(StartUp, HelpPanelNamesTheSaveFileAndTheRecordings) {
    test::GameFixture fx;
    Game& g = *fx.game;
    g.data_dir = "/nonexistent/verusora";
    start_up(g);
    EXPECT_EQ(g.form.save_path_l.caption,
              "セーブ：/nonexistent/verusora/10.wav（記録：recordings/）");

    // A portable game: the save in dat/, the recordings beside the program.
    g.data_dir.clear();
    // Run again on the same Game: the caption must follow the emptied data_dir and not keep the
    // earlier path.
    start_up(g);
    EXPECT_EQ(g.form.save_path_l.caption,
              "セーブ：" + (g.game_dir / "dat" / "10.wav").string() + "（記録：../recordings/）");
}

// The ranking panel once said the report was beside the program, wherever it was written.
TEST(StartUp, RankingPanelNamesTheFolderOfTheScoreReport) {
    test::GameFixture fx;
    Game& g = *fx.game;
    g.data_dir = "/nonexistent/verusora";
    start_up(g);
    const std::string& text = g.form.rank_text[0].caption;
    EXPECT_EQ(text.rfind("データフォルダ（/nonexistent/verusora）に「投稿用.txt」", 0), 0u) << text;
    // The check above covers only the beginning; this one holds the whole caption to the shared
    // text function.
    EXPECT_EQ(text, report_place_text(g));

    g.data_dir.clear();
    start_up(g);
    EXPECT_EQ(g.form.rank_text[0].caption.rfind("このソフトが入っているフォルダ（" +
                                                    g.game_dir.string() + "）に「投稿用.txt」",
                                                0),
              0u)
        << g.form.rank_text[0].caption;
}
