// A real game in the offscreen view, played with synthetic clicks while the Qt timers tick,
// recorded, and played back by the driver to the very same state.
#include "game/game.h"
#include "qt/control_view.h"
#include "qt/game_view.h"
#include "qt/recording_setup.h"
#include "qt/settings.h"
#include "qt_app.h"
#include "script/game_recording.h"
#include "script/replay.h"
#include "shell/start_up.h"

#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <unistd.h>

namespace verusora {
namespace {

namespace fs = std::filesystem;

// Each test plays on its own copy of the game's data under the temporary folder, named by process
// id so that tests running at once stay apart. The game, the recorder and the later playback all
// work on that copy, never on GAME_DIR.
class RecordedGame : public ::testing::Test {
  protected:
    RecordedGame()
        : root(fs::temp_directory_path() / ("verusora-qt-recording-" + std::to_string(getpid()))),
          tap(platform), g(tap, root / "game", 90210) {
        // The initializer list already gave g the path root/game; the folder is only filled here,
        // so the copies must come before start_up.
        bind_game(g);
        test::qt_app();
        fs::remove_all(root);
        fs::create_directories(root / "game");
        for (const char* sub : {"dat", "cg"})
            fs::copy(fs::path(GAME_DIR) / sub, root / "game" / sub, fs::copy_options::recursive);
        // The recorder is attached before start_up, so that it is there from the game's first
        // step. It gets the same 90210 as the game.
        recording = std::make_unique<script::GameRecording>(
            g, tap, root / "recordings" / "game.vs", root / "game" / "dat" / "10.wav", 90210);
        view = std::make_unique<GameView>(g, true);
        start_up(g);
        view->sync();
    }
    ~RecordedGame() override {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The player clicks the control where it shows, then the loop runs a little, timers too.
    void click(Control& c) {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
        ASSERT_TRUE(showing(c)) << c.name;
        QWidget* w = view->main_window().view_of(c)->widget();
        QTest::mouseMove(w);
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::qWait(15);
    }
    Control* first_enemy() {
        for (Control* e : {&g.form.e1, &g.form.e2, &g.form.e3, &g.form.e4})
            if (showing(*e)) return e;
        return nullptr;
    }
    // Walks until a battle has been won and the dungeon shows again.
    void win_a_battle() {
        // The advance button shows both before and after a fight, and this flag tells them apart:
        // unset, the button is clicked to walk on; set, the battle is over and the dungeon is
        // back.
        bool fought = false;
        for (int step = 0; step < 400; ++step) {
            if (showing(g.form.attack_menu_button)) {
                fought = true;
                click(g.form.attack_menu_button);
                click(g.form.dekopin_button);
                // No enemy may be showing after the attack is chosen; the step then ends without a
                // target and the next one looks again.
                if (Control* e = first_enemy()) click(*e);
            } else if (showing(g.form.advance_button)) {
                if (fought) return;
                click(g.form.advance_button);
            } else {
                // Neither button shows, so only the timers can move the game on. 400 such steps
                // wait at least 6 seconds before the failure below.
                QTest::qWait(15);
            }
            ASSERT_GT(g.state.hero_hp, 0) << "the hero fell";
        }
        FAIL() << "no battle won in 400 steps";
    }

    // The order matters: tap is built on platform and g on tap. Destruction runs backwards, so
    // view and recording go before the game they were given.
    fs::path root;
    test::QuietPlatform platform; // boxes say yes, waits return at once
    script::PlatformTap tap;
    Game g;
    std::unique_ptr<script::GameRecording> recording;
    std::unique_ptr<GameView> view;
};

TEST_F(RecordedGame, ThePlaybackOfARealGameEndsInItsState) {
    click(g.form.new_game_button);     // a new game
    click(g.form.default_name_button); // the default name
    click(g.form.confirm_name_button); // OK
    ASSERT_TRUE(showing(g.form.map2));
    click(g.form.map2); // the first dungeon
    win_a_battle();
    // Stops as soon as the button is hidden, with 60 clicks as the limit.
    for (int km = 0; km < 60 && showing(g.form.go_back_button); ++km)
        click(g.form.go_back_button); // back to the map, a kilometre a click
    QTest::qWait(50);
    click(g.form.shop_menu_button);  // the shops
    click(g.form.inn_button);        // the inn
    click(g.form.small_room_button); // a night in the small room
    click(g.form.leave_inn_button);
    click(g.form.leave_shop_menu_button);
    ASSERT_TRUE(view->main_window().widget()->close());
    ASSERT_TRUE(g.closed);
    // The recording is finished before the playback below reads its file.
    recording->finish();

    script::Options options;
    options.game_dir = root / "game";
    std::ostringstream out, log;
    EXPECT_EQ(script::replay(root / "recordings" / "game.vs", options, out, log), 0)
        << out.str() << log.str();
    EXPECT_NE(out.str().find("replay: the state matches the recording"), std::string::npos)
        << out.str();
}

TEST(RecordingSetup, TheFlagsAndTheSettingChooseWhetherAndWhere) {
    test::qt_app();
    test::QuietPlatform platform;
    script::PlatformTap tap(platform);
    Game g(tap, GAME_DIR, 5);
    bind_game(g);
    const fs::path dir = fs::temp_directory_path() / ("verusora-setup-" + std::to_string(getpid()));
    const fs::path save = fs::path(GAME_DIR) / "dat" / "10.wav";
    auto start = [&](QStringList args) {
        // The program's name takes the first place, as in a real argument list.
        args.prepend(QStringLiteral("verusora"));
        return start_recording(g, tap, args, dir, save, 5);
    };

    Settings kept = load_settings();
    kept.record = true;
    save_settings(kept);
    auto by_default = start({});
    ASSERT_NE(by_default, nullptr);
    EXPECT_EQ(by_default->script_file().parent_path(), dir);
    EXPECT_EQ(by_default->script_file().extension(), ".vs");
    // Each recorder is dropped before the next start attaches one to the same game and tap.
    by_default.reset();

    auto named = start({QStringLiteral("--record"), QString::fromStdString((dir / "mine.vs"))});
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->script_file(), dir / "mine.vs");
    named.reset();

    // The kept setting is still on here, so the flag alone turns recording off.
    EXPECT_EQ(start({QStringLiteral("--no-record")}), nullptr);
    kept.record = false;
    save_settings(kept);
    EXPECT_EQ(start({}), nullptr);
    kept.record = true;
    save_settings(kept);
    fs::remove_all(dir);
}

} // namespace
} // namespace verusora
