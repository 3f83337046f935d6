// A game played through the core's entry points with recording on, then played back by the
// driver: the same end, refused data that differ, a changed end found.
#include "game/game.h"
#include "script/game_recording.h"
#include "script/replay.h"
#include "shell/events.h"
#include "shell/start_up.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace verusora::script {
namespace {

namespace fs = std::filesystem;

TEST(TickLines, RunsAndRepeatedPatternsShrinkToFewLines) {
    struct Case {
        std::vector<std::string> ticks;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{}, {}},
        {{"Timer2"}, {"tick Timer2"}},
        {{"Timer2", "Timer2", "Timer2"}, {"tick Timer2 3"}},
        {{"Timer2", "Timer7", "Timer2", "Timer7", "Timer2", "Timer7", "Timer1"},
         {"ticks 3 Timer2 Timer7", "tick Timer1"}},
        {{"Timer2", "Timer7", "Timer1"}, {"tick Timer2", "tick Timer7", "tick Timer1"}},
        {{"form2.story_timer", "form2.story_timer", "Timer2", "Timer7", "Timer2", "Timer7"},
         {"tick form2.story_timer 2", "ticks 2 Timer2 Timer7"}},
    };
    for (const Case& c : cases) EXPECT_EQ(tick_lines(c.ticks), c.lines);
}

TEST(DumpDifference, NamesTheFirstLineThatDiffers) {
    EXPECT_EQ(dump_difference("a\nb\n", "a\nb\n"), "");
    EXPECT_EQ(dump_difference("a\nmoney = 5\n", "a\nmoney = 6\n"),
              "recorded: money = 5 / replayed: money = 6");
    EXPECT_EQ(dump_difference("a\n", "a\nb\n"), "recorded: (nothing) / replayed: b");
}

// A game folder of its own with the built data and pictures, and a folder for recordings.
class Recorded : public ::testing::Test {
  protected:
    Recorded()
        : root(fs::temp_directory_path() /
               ("verusora-recording-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root / "game");
        for (const char* sub : {"dat", "cg"})
            fs::copy(fs::path(GAME_DIR) / sub, root / "game" / sub, fs::copy_options::recursive);
    }
    ~Recorded() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Title -> new game -> map -> the first dungeon -> a few steps -> close, with the timers
    // ticking in between as a message loop would run them.
    fs::path play_a_game() {
        test::RecordingPlatform inner;
        PlatformTap tap(inner);
        Game g(tap, root / "game", 4242);
        bind_game(g);
        fs::path script = root / "recordings" / "game.vs";
        GameRecording rec(g, tap, script, root / "game" / "dat" / "10.wav", 4242);
        start_up(g);
        auto idle = [&](int rounds) {
            for (int i = 0; i < rounds; ++i) {
                tick(g, g.form.refresh_timer);
                tick(g, g.form.score_flash_timer);
                if (i % 7 == 6) tick(g, g.form.mark_blink_timer);
            }
        };
        idle(20);
        inner.answers = {true, true};
        fire(g, g.form.new_game_button, Event::click);
        for (Control* c : {&g.form.raise_max_hp_button, &g.form.raise_money_button,
                           &g.form.raise_max_mp_button, &g.form.raise_score_button})
            fire(g, *c, Event::click);
        tick(g, g.form.readout_timer);
        edit_text(g, g.form.name_e, "リリア");
        fire(g, g.form.confirm_name_button, Event::click);
        idle(30);
        fire(g, g.form.map2, Event::click);
        for (int step = 0; step < 6 && g.form.danjyon_box.visible; ++step) {
            fire(g, g.form.advance_button, Event::click);
            idle(5);
        }
        inner.answers = {true, true, true};
        request_close(g);
        rec.finish();
        final_money = g.state.money;
        return script;
    }

    int replay_it(const fs::path& script, std::string& out_text, std::string& log_text) {
        Options options;
        options.game_dir = root / "game";
        std::ostringstream out, log;
        int status = replay(script, options, out, log);
        out_text = out.str();
        log_text = log.str();
        return status;
    }

    fs::path root;
    int32_t final_money = 0;
};

TEST_F(Recorded, ThePlaybackEndsInTheRecordedState) {
    fs::path script = play_a_game();
    std::string out, log;
    ASSERT_EQ(replay_it(script, out, log), 0) << out << log;
    EXPECT_NE(out.find("replay: the state matches the recording"), std::string::npos) << out;
    // The recording is a script of the driver's own language.
    std::ifstream in(script);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    for (const char* line : {"\nseed 4242\n", "\nstart\n", "\nanswer yes\nclick Button1\n",
                             "\ntype name_e \"リリア\"\n", "\nclick map2\n", "\nticks "})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(Recorded, ChangedDataAreRefusedAndAChangedEndIsFound) {
    fs::path script = play_a_game();
    std::string out, log;

    fs::path dump = fs::path(script).replace_extension(".dump");
    std::ifstream in(dump);
    std::string state((std::istreambuf_iterator<char>(in)), {});
    in.close();
    std::string money = "\nmoney = " + std::to_string(final_money) + "\n";
    ASSERT_NE(state.find(money), std::string::npos);
    state.replace(state.find(money), money.size(), "\nmoney = 77\n");
    std::ofstream(dump, std::ios::binary | std::ios::trunc) << state;
    EXPECT_EQ(replay_it(script, out, log), 1);
    EXPECT_NE(out.find("differs from the recording: recorded: money = 77 / replayed: money = " +
                       std::to_string(final_money)),
              std::string::npos)
        << out;

    std::ofstream(root / "game" / "dat" / "item.dat", std::ios::binary | std::ios::app) << "1\r\n";
    EXPECT_EQ(replay_it(script, out, log), 2);
    EXPECT_NE(log.find("dat/item.dat differs from the recorded game's"), std::string::npos) << log;
}

TEST(Recordings, OnlyTheNewestTenAreKept) {
    fs::path dir = fs::temp_directory_path() / ("verusora-recordings-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int i = 0; i < 12; ++i)
        for (const char* ending : {".vs", ".10.wav", ".dump"})
            std::ofstream(dir / ("2026-01-" + std::to_string(10 + i) + "_120000" + ending));
    prune_recordings(dir, 10);
    EXPECT_FALSE(fs::exists(dir / "2026-01-10_120000.vs"));
    EXPECT_FALSE(fs::exists(dir / "2026-01-11_120000.10.wav"));
    EXPECT_TRUE(fs::exists(dir / "2026-01-12_120000.vs"));
    EXPECT_TRUE(fs::exists(dir / "2026-01-21_120000.dump"));
    int left = 0;
    for (const auto& e : fs::directory_iterator(dir)) left += e.path().extension() == ".vs";
    EXPECT_EQ(left, 10);
    fs::remove_all(dir);
}

} // namespace
} // namespace verusora::script
