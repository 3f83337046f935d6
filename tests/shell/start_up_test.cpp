#include "test_platform.h"

#include "shell/events.h"
#include "shell/start_up.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(platform.boxes[0].rfind("error: ", 0), 0u);
    EXPECT_TRUE(platform.music.empty());
    EXPECT_NE(g.form.start_box.top, 0);
    EXPECT_TRUE(g.form.visible);
}

TEST(Events, TimerTicksWaitWhileAHandlerRuns) {
    test::GameFixture fx;
    Game& g = *fx.game;
    int ticks = 0;
    g.form.Timer3.on_timer = [&] { ++ticks; };
    g.form.Button14.on_click = [&] { EXPECT_FALSE(tick(g, g.form.Timer3)); };
    EXPECT_TRUE(fire(g, g.form.Button14, Event::click));
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(tick(g, g.form.Timer3));
    EXPECT_EQ(ticks, 1);
}

TEST(Events, HelpPanelTakesTheTrackBarFromTheSavedDelay) {
    test::GameFixture fx;
    Game& g = *fx.game;
    start_up(g);
    g.state.message_delay_ms = 600;
    fire(g, g.form.BitBtn3, Event::click);
    EXPECT_TRUE(g.form.help_box.visible);
    EXPECT_EQ(g.form.e_sp_l.track_pos, 7);
    EXPECT_EQ(g.state.message_delay_ms, 600);
    slide_track(g, g.form.e_sp_l, 0);
    EXPECT_EQ(g.state.message_delay_ms, 250);
}

TEST(Events, ClosingOnTheTitleSavesNothingElsewhereSaves) {
    test::GameFixture fx;
    Game& g = *fx.game;
    g.game_dir = std::filesystem::temp_directory_path() / "verusora-close-test";
    std::filesystem::remove_all(g.game_dir);
    std::filesystem::create_directories(g.game_dir / "dat");
    g.form.start_box.show();
    EXPECT_TRUE(request_close(g));
    EXPECT_FALSE(std::filesystem::exists(g.game_dir / "dat" / "10.wav"));
    g.closed = false;
    g.form.start_box.hide();
    EXPECT_TRUE(request_close(g));
    EXPECT_TRUE(std::filesystem::exists(g.game_dir / "dat" / "10.wav"));
    EXPECT_EQ(fx.platform.boxes.back(), "ＡＵＴＯセーブ完了\r\rまたね★");
    std::filesystem::remove_all(g.game_dir);
}

TEST(StartUp, HelpPanelNamesTheSaveFile) {
    test::GameFixture fx;
    Game& g = *fx.game;
    g.data_dir = "/nonexistent/verusora";
    start_up(g);
    EXPECT_EQ(g.form.save_path_l.caption, "セーブファイル：/nonexistent/verusora/10.wav");
}
