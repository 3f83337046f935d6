// A game played through the core's entry points with recording on, then played back by the
// driver: the same end, refused data that differ, a changed end found.
#include "game/game.h"
#include "scratch_dir.h"
#include "script/dump.h"
#include "script/game_recording.h"
#include "script/replay.h"
#include "shell/events.h"
#include "shell/start_up.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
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
    // The recorded text ends after its first line, so the side that has no line to show reads
    // (nothing).
    EXPECT_EQ(dump_difference("a\n", "a\nb\n"), "recorded: (nothing) / replayed: b");
}

// A game folder of its own with the built data and pictures, and a folder for recordings.
class Recorded : public ::testing::Test {
  protected:
    Recorded()
        : root(test::new_scratch_dir(
              "verusora-recording-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-")) {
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

    // Returns the driver's status: the tests expect 0 for a matching end, 1 for a different end
    // and 2 for refused data. The comparison is told in out_text, the refusal in log_text.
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
    // The line breaks around each text make it match whole lines only; the ticks entry is open at
    // its end because its counts are not fixed here.
    for (const char* line : {"\nseed 4242\n", "\nstart\n", "\nanswer yes\nclick Button1\n",
                             "\ntype name_e \"リリア\"\n", "\nclick map2\n", "\nticks "})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// A recording comes from someone else: the files its header names are plain names beside it,
// read only as bounded regular files, never a path elsewhere, a device or a FIFO.
TEST_F(Recorded, AHostileRecordingIsRefusedAndHurtsNobody) {
    const fs::path script = play_a_game();
    std::ifstream in(script, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const fs::path dir = script.parent_path();
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    const struct {
        const char* header;
        const char* line;
    } cases[] = {
        {"# dump ", "# dump ../../../../../../../../etc/passwd"},
        {"# dump ", "# dump /etc/passwd"},
        {"# dump ", "# dump fifo"},
        {"# save ", "# save zero"},
        {"# save ", "# save /dev/zero"},
        {"# save ", "# save fifo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string hostile = text;
        std::size_t at = hostile.find(c.header);
        ASSERT_NE(at, std::string::npos);
        hostile.replace(at, hostile.find('\n', at) - at, c.line);
        const fs::path file = dir / "hostile.vs";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << hostile;
        std::string out, log;
        EXPECT_EQ(replay_it(file, out, log), 2) << out << log;
        EXPECT_EQ(out.find("root:"), std::string::npos) << out;
        EXPECT_EQ(log.find("root:"), std::string::npos) << log;
    }
}

// The driver's output never carries a control byte of the script raw to the terminal, and a
// replay ended by a signal leaves no scratch copy of the game.
TEST_F(Recorded, TheDriverEscapesControlBytesAndASignalLeavesNoScratch) {
    const std::string driver = (fs::path(GAME_DIR) / "verusora-script").string();
    const fs::path hostile = root / "hostile.vs";
    std::ofstream(hostile, std::ios::binary) << "start\nclick \x1b]0;owned\x07\xc2\x9b"
                                                "31m\n";
    std::string said;
    {
        std::string command =
            driver + " --game-dir " + (root / "game").string() + " " + hostile.string() + " 2>&1";
        FILE* p = ::popen(command.c_str(), "r");
        ASSERT_NE(p, nullptr);
        char buf[512];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) said.append(buf, n);
        ::pclose(p);
    }
    EXPECT_NE(said.find("no control named"), std::string::npos) << said;
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    EXPECT_EQ(said.find('\x07'), std::string::npos) << said;
    EXPECT_EQ(said.find("\xc2\x9b"), std::string::npos) << said;
    EXPECT_NE(said.find("\\x1b]0;owned\\x07"), std::string::npos) << said;

    // A replay that runs long (idle for a virtual day) is ended by SIGTERM.
    const fs::path script = play_a_game();
    std::ifstream in(script, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    text.insert(text.find("\nstart\n") + 7, "wait 86400000\n");
    std::ofstream(script, std::ios::binary | std::ios::trunc) << text;
    const fs::path tmp = root / "tmp";
    fs::create_directories(tmp);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("TMPDIR", tmp.c_str(), 1);
        ::execl(driver.c_str(), driver.c_str(), "--game-dir", (root / "game").c_str(), "--replay",
                script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 600 && fs::is_empty(tmp); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(fs::is_empty(tmp)) << "the replay made no scratch folder";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status;
    EXPECT_TRUE(fs::is_empty(tmp));
}

// A dump is attached to reports: with the help panel open it still names no folder of the
// player's.
TEST_F(Recorded, ADumpNamesNoFolderOfThePlayers) {
    test::RecordingPlatform platform;
    Game g(platform, root / "game", 1);
    bind_game(g);
    g.data_dir = root / "home" / "player" / ".local" / "share" / "verusora";
    start_up(g);
    fire(g, g.form.help_button, Event::click);
    ASSERT_TRUE(showing(g.form.save_path_l));
    ASSERT_NE(g.form.save_path_l.caption.find("player"), std::string::npos);
    std::ostringstream out;
    dump(g, out);
    EXPECT_EQ(out.str().find("player"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("control save_path_l (the save's path, left out)"), std::string::npos);
}

TEST_F(Recorded, ChangedDataAreRefusedAndAChangedEndIsFound) {
    fs::path script = play_a_game();
    std::string out, log;

    fs::path dump = fs::path(script).replace_extension(".dump");
    std::ifstream in(dump);
    std::string state((std::istreambuf_iterator<char>(in)), {});
    in.close();
    // The break in front keeps a field whose name merely ends in money from matching.
    std::string money = "\nmoney = " + std::to_string(final_money) + "\n";
    ASSERT_NE(state.find(money), std::string::npos);
    state.replace(state.find(money), money.size(), "\nmoney = 77\n");
    // The temporary stream closes at the end of this statement, so the changed dump is complete on
    // disk before the playback reads it.
    std::ofstream(dump, std::ios::binary | std::ios::trunc) << state;
    EXPECT_EQ(replay_it(script, out, log), 1);
    EXPECT_NE(out.find("differs from the recording: recorded: money = 77 / replayed: money = " +
                       std::to_string(final_money)),
              std::string::npos)
        << out;

    // The dump still holds the false 77, so status 2 instead of 1 shows that changed data are
    // refused ahead of any verdict on the end.
    std::ofstream(root / "game" / "dat" / "item.dat", std::ios::binary | std::ios::app) << "1\r\n";
    EXPECT_EQ(replay_it(script, out, log), 2);
    EXPECT_NE(log.find("dat/item.dat differs from the recorded game's"), std::string::npos) << log;
}

int scripts_in(const fs::path& dir) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) n += e.path().extension() == ".vs";
    return n;
}

// The save comes first: a recording is started only with room to spare, the oldest pruned
// for it, and dropped once the disk runs short while the game plays.
TEST_F(Recorded, TheSaveKeepsTheRoomARecordingWouldTake) {
    const fs::path dir = root / "recordings";
    auto old_recordings = [&](int n) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (int i = 0; i < n; ++i)
            for (const char* ending : {".vs", ".10.wav", ".dump"})
                std::ofstream(dir / ("2026-01-1" + std::to_string(i) + "_120000" + ending));
    };
    const fs::path save = root / "game" / "dat" / "10.wav";
    const fs::path script = dir / "2027-01-01_120000.vs";
    test::RecordingPlatform inner;
    PlatformTap tap(inner);
    Game g(tap, root / "game", 1);
    bind_game(g);
    RecordingRoom room;
    room.reserve = 1000;
    room.expected = 500;

    // Room once all but the newest two old recordings are gone.
    old_recordings(5);
    room.free_bytes = [&](const fs::path&) { return scripts_in(dir) <= 2 ? 1500u : 1499u; };
    {
        GameRecording rec(g, tap, script, save, 1, room);
        EXPECT_EQ(scripts_in(dir), 3);
        EXPECT_TRUE(fs::exists(dir / "2026-01-13_120000.vs"));
        EXPECT_TRUE(fs::exists(dir / "2026-01-14_120000.vs"));
    }

    // No room even without them: no recording, and none of its files.
    old_recordings(2);
    room.free_bytes = [](const fs::path&) { return 1499u; };
    EXPECT_THROW(GameRecording(g, tap, script, save, 1, room), std::runtime_error);
    EXPECT_EQ(scripts_in(dir), 0);
    EXPECT_TRUE(fs::is_empty(dir));

    // The disk runs short while the game plays: the recording goes, the game plays on.
    std::uintmax_t free = 5000;
    room.free_bytes = [&](const fs::path&) { return free; };
    GameRecording rec(g, tap, script, save, 1, room);
    start_up(g);
    for (int i = 0; i < 60; ++i) tick(g, g.form.refresh_timer);
    EXPECT_FALSE(rec.dropped());
    free = 999;
    for (int i = 0; i < 60; ++i) tick(g, g.form.refresh_timer);
    EXPECT_TRUE(rec.dropped());
    EXPECT_TRUE(fs::is_empty(dir));
    rec.finish();
    EXPECT_TRUE(fs::is_empty(dir));
}

// A recording that failed half-way leaves a save copy or a state without its script: pruning
// removes them.
TEST(Recordings, OrphanSaveCopiesAndStatesArePruned) {
    fs::path dir = test::new_scratch_dir("verusora-orphans-");
    for (const char* name : {"2026-01-10_120000.10.wav", "2026-01-11_120000.dump",
                             "2026-01-12_120000.vs", "2026-01-12_120000.10.wav", "notes.txt"})
        std::ofstream(dir / name).put('x');
    prune_recordings(dir, 10);
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"2026-01-12_120000.vs", "2026-01-12_120000.10.wav",
                                           "notes.txt"}));
    fs::remove_all(dir);
}

TEST(Recordings, OnlyTheNewestTenAreKept) {
    fs::path dir = test::new_scratch_dir("verusora-recordings-");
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
