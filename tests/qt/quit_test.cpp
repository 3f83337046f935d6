// The game's life as a process: quit signals on the map, a signal during a handler, and the
// real executable's first start and SIGTERM. Each game runs in a child process with its own
// scratch home.
#include "process_fixture.h"

#include "game/game.h"
#include "qt/app_setup.h"
#include "qt/game_view.h"
#include "qt/qt_platform.h"
#include "qt/quit_signals.h"
#include "script/game_recording.h"
#include "script/replay.h"
#include "shell/events.h"
#include "shell/start_up.h"
#include "state/safe_file.h"
#include "state/text_file.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace verusora {
namespace {

namespace fs = std::filesystem;
const fs::path game_dir = GAME_DIR;

// What a handler is doing when the signal comes.
enum class Busy {
    no,      // the game idles on the map
    waiting, // a handler sleeps 400 ms and only then sets the purse to 777
    asking,  // a Yes/No box (yes 111, no 222 in the purse, after a 5 s wait)
    telling, // a message box and an error box, then 333 in the purse
};

// The desktop game as main() builds it, on the map with 4321 in the purse. Once the event
// loop runs it writes a byte to `ready_fd`, then a handler does what `busy` says.
// With `record`, the game is recorded there and the purse is left alone (a replay plays only
// what the player did).
[[noreturn]] void child_game(const fs::path& data_dir, int ready_fd, Busy busy,
                             const fs::path& record = {}) {
    block_quit_signals();
    static int argc = 1;
    static char name[] = "verusora";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    set_up_application(game_dir);
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatform platform(true);
    script::PlatformTap tap(platform);
    Game g(tap, game_dir, 1);
    bind_game(g);
    g.data_dir = data_dir;
    seed_save(g.files());
    std::unique_ptr<script::GameRecording> recording;
    if (!record.empty())
        recording = std::make_unique<script::GameRecording>(g, tap, record, g.files().save, 1);
    GameView view(g, true);
    platform.attach(g, view);
    QuitSignals quit(g, view, platform);
    start_up(g);
    fire(g, g.form.continue_button, Event::click);
    if (!recording) g.state.money = 4321;
    view.sync();
    QTimer::singleShot(0, [&] {
        (void)::write(ready_fd, "r", 1);
        if (busy == Busy::waiting)
            run_handler(g, [&] {
                g.platform.sleep(400);
                g.state.money = 777;
            });
        if (busy == Busy::asking)
            run_handler(g, [&] {
                bool yes = g.platform.confirm("敵の精霊を奪いますか？");
                g.platform.sleep(5000);
                g.state.money = yes ? 111 : 222;
            });
        if (busy == Busy::telling)
            run_handler(g, [&] {
                g.platform.alert("メッセージ");
                g.platform.error("エラー");
                g.state.money = 333;
            });
    });
    int status = QApplication::exec();
    if (recording) recording->finish();
    std::fflush(nullptr);
    _exit(status);
}

struct ChildRun {
    std::optional<int> status;
    double seconds = 0; // from the signal to the end
};

ChildRun signal_child_game(const fs::path& data_dir, int sig, Busy busy,
                           const fs::path& record = {}) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        child_game(data_dir, fds[1], busy, record);
    }
    close(fds[1]);
    char c = 0;
    bool ready = read(fds[0], &c, 1) == 1;
    close(fds[0]);
    if (!ready) return {test::wait_for_exit(pid, 1), 0};
    // A box is on the screen by then.
    if (busy == Busy::asking || busy == Busy::telling)
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto t0 = std::chrono::steady_clock::now();
    kill(pid, sig);
    ChildRun r;
    r.status = test::wait_for_exit(pid, 20);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

class QuitSignal : public ::testing::TestWithParam<int> {};

// A goodbye box would wait for a click that never comes: the child would not end.
TEST_P(QuitSignal, OnTheMapAutoSavesAndExitsWithoutABox) {
    test::ScratchHome home;
    ChildRun r = signal_child_game(home.data() / "verusora", GetParam(), Busy::no);
    ASSERT_TRUE(r.status) << "still running after the signal";
    EXPECT_EQ(*r.status, 0);
    EXPECT_EQ(test::line_of(home.data() / "verusora" / "10.wav", 9), "4321");
    EXPECT_TRUE(fs::exists(home.data() / "verusora" / "投稿用.txt"));
    std::printf("signal %d: ended %.3f s after it\n", GetParam(), r.seconds);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

TEST(QuitSignalDuringAHandler, WaitsForTheHandlerToReturn) {
    test::ScratchHome home;
    ChildRun r = signal_child_game(home.data() / "verusora", SIGTERM, Busy::waiting);
    ASSERT_TRUE(r.status);
    EXPECT_EQ(*r.status, 0);
    EXPECT_EQ(test::line_of(home.data() / "verusora" / "10.wav", 9), "777");
}

// A game ended by a signal is recorded to its end: the save the signal made (which changes
// the state) is the recording's close, so the replay ends in the same state.
TEST(QuitSignal, ARecordedGameEndedByASignalReplaysToItsEnd) {
    test::ScratchHome home;
    const fs::path record = home.path() / "recordings" / "run.vs";
    ChildRun r = signal_child_game(home.data() / "verusora", SIGTERM, Busy::no, record);
    ASSERT_EQ(r.status, 0);
    script::Options options;
    options.game_dir = game_dir;
    std::ostringstream out, log;
    EXPECT_EQ(script::replay(record, options, out, log), 0) << out.str() << log.str();
    EXPECT_NE(out.str().find("replay: the state matches the recording"), std::string::npos)
        << out.str();
}

// An open box would wait for a click that never comes: it takes its safe answer (No, OK),
// the waits after it are cut short, and the game saves what the handler did.
TEST(QuitSignalDuringAHandler, AnswersItsBoxesSafelyAndEndsWithinThreeSeconds) {
    const struct {
        Busy busy;
        const char* money;
    } cases[] = {{Busy::asking, "222"}, {Busy::telling, "333"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        test::ScratchHome home;
        ChildRun r = signal_child_game(home.data() / "verusora", SIGTERM, c.busy);
        ASSERT_TRUE(r.status) << "still running after the signal";
        EXPECT_EQ(*r.status, 0);
        EXPECT_LT(r.seconds, 3.0);
        EXPECT_EQ(test::line_of(home.data() / "verusora" / "10.wav", 9), c.money);
    }
}

// The built executable (or the one in `folder`), its standard error into `err_fd` when given.
pid_t spawn_game(int err_fd = -1, const fs::path& folder = game_dir, const char* arg = nullptr) {
    const std::string exe = (folder / "verusora").string();
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(arg), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (err_fd >= 0) posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Reads the pipe until `text` has come, the pipe ends, or `seconds` pass.
bool wait_for_output(int fd, const std::string& text, double seconds) {
    std::string seen;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (seen.find(text) == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (std::chrono::steady_clock::now() > end || poll(&p, 1, 50) < 0) return false;
        if (!(p.revents & (POLLIN | POLLHUP))) continue;
        char buf[512];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        seen.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

// Starts the executable and waits till it has seeded the data folder and taken the lock. The
// signals are blocked from main()'s first line, so one sent before the event loop runs waits
// for it.
pid_t start_game(const fs::path& data) {
    pid_t pid = spawn_game();
    if (pid > 0 && !test::wait_for_file(data / "verusora.lock", 60)) {
        test::wait_for_exit(pid, 0);
        return -1;
    }
    return pid;
}

// Everything the child wrote into the pipe until it ended.
std::string read_all(int fd) {
    std::string text;
    char buf[512];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

// A copy of the game in a folder of its own (dat/, cg/ and the executable), for a portable
// game or a planted sound module.
fs::path copy_game(const fs::path& into) {
    fs::create_directories(into);
    fs::copy(game_dir / "dat", into / "dat", fs::copy_options::recursive);
    fs::copy(game_dir / "cg", into / "cg", fs::copy_options::recursive);
    fs::copy_file(game_dir / "verusora", into / "verusora");
    return into;
}

// Starts `folder`'s executable with standard error into a pipe, waits for its lock in `lock`,
// sends SIGTERM and returns the exit status (none if it did not end) and what it said.
std::pair<std::optional<int>, std::string>
start_and_end(const fs::path& folder, const fs::path& lock, const char* arg = nullptr) {
    int err[2];
    if (pipe(err) != 0) return {};
    pid_t pid = spawn_game(err[1], folder, arg);
    close(err[1]);
    if (pid <= 0) return {};
    test::wait_for_file(lock, 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // well into its start
    kill(pid, SIGTERM);
    std::optional<int> status = test::wait_for_exit(pid, 20);
    return {status, read_all(err[0])};
}

// The settings are read only from a bounded regular file: a FIFO in their place (it would
// stall the start, deaf to signals) is left alone, said on standard error, and not written.
TEST(GameExecutable, SettingsThatAreNoRegularFileAreNeitherReadNorWritten) {
    test::ScratchHome home;
    const fs::path ini = home.path() / "config" / "verusora" / "verusora.ini";
    fs::create_directories(ini.parent_path());
    ASSERT_EQ(mkfifo(ini.c_str(), 0644), 0);
    auto [status, err] = start_and_end(game_dir, home.data() / "verusora" / "verusora.lock");
    ASSERT_TRUE(status) << "still running after SIGTERM";
    EXPECT_EQ(*status, 0);
    EXPECT_NE(err.find("settings not read: " + ini.string() + ": not a regular file"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("settings not written"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_fifo(ini));
}

// Settings a start does not change are not written again: the file keeps its own comment.
TEST(GameExecutable, UnchangedSettingsAreNotRewritten) {
    test::ScratchHome home;
    const fs::path lock = home.data() / "verusora" / "verusora.lock";
    const fs::path ini = home.path() / "config" / "verusora" / "verusora.ini";
    ASSERT_EQ(start_and_end(game_dir, lock).first, 0); // the first start writes them
    ASSERT_TRUE(fs::is_regular_file(ini));
    std::string kept = read_file_bytes(ini) + "; a note of the player's own\n";
    std::ofstream(ini, std::ios::binary) << kept;
    ASSERT_EQ(start_and_end(game_dir, lock).first, 0);
    EXPECT_EQ(read_file_bytes(ini), kept);
}

// A start that waits for something (here the recording's file, a FIFO nobody reads) still
// ends on a signal, and leaves no lock behind.
TEST(GameExecutable, ASignalEndsAStartThatWaits) {
    test::ScratchHome home;
    const fs::path fifo = home.path() / "recording.vs";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    int err[2];
    ASSERT_EQ(pipe(err), 0);
    const std::string record = "--record";
    const std::string exe = (game_dir / "verusora").string();
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(record.c_str()),
                    const_cast<char*>(fifo.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    const fs::path lock = home.data() / "verusora" / "verusora.lock";
    ASSERT_TRUE(test::wait_for_file(lock, 60));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGTERM);
    std::optional<int> status = test::wait_for_exit(pid, 20);
    std::string said = read_all(err[0]);
    ASSERT_TRUE(status) << "still running after SIGTERM";
    EXPECT_EQ(*status, 0);
    EXPECT_NE(said.find("ended by signal 15 while starting"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(lock));
}

// A sound module that never finishes loading does not keep the game from ending: exit()
// would wait for the loader's lock it holds.
TEST(GameExecutable, ASoundModuleStuckLoadingDoesNotHoldTheEnd) {
    test::ScratchHome home;
    const fs::path game = copy_game(home.path() / "game");
    fs::copy_file(STUCK_MODULE, game / "libverusora_sound.so");
    std::ofstream(game / "portable").put('\n');
    auto [status, err] = start_and_end(game, game / "dat" / "verusora.lock");
    ASSERT_TRUE(status) << "still running after SIGTERM";
    EXPECT_EQ(*status, 0);
    EXPECT_FALSE(fs::exists(game / "dat" / "verusora.lock"));
}

// A lock that names no live game (garbage, a folder) does not keep the game from starting.
TEST(GameExecutable, ALockOfNoLiveGameDoesNotBlockTheStart) {
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "garbage");
        test::ScratchHome home;
        const fs::path data = home.data() / "verusora", lock = data / "verusora.lock";
        fs::create_directories(data);
        if (folder)
            fs::create_directories(lock);
        else
            std::ofstream(lock) << "garbage\n";
        auto [status, err] = start_and_end(game_dir, data / "10.wav");
        ASSERT_TRUE(status) << "still running after SIGTERM";
        EXPECT_EQ(*status, 0);
        EXPECT_EQ(err.find("another game plays on the save"), std::string::npos) << err;
    }
}

// A sound module cut short (an interrupted copy) would crash the loader: the game finds it
// out first and plays silent, saying why.
TEST(GameExecutable, ASoundModuleCutShortIsNotLoaded) {
    const std::string whole = read_file_bytes(game_dir / "libverusora_sound.so", 256u << 20);
    for (std::size_t cut : {std::size_t{4} << 10, whole.size() / 3, whole.size() * 2 / 3}) {
        SCOPED_TRACE(cut);
        test::ScratchHome home;
        const fs::path game = copy_game(home.path() / "game");
        std::ofstream(game / "portable").put('\n');
        std::ofstream(game / "libverusora_sound.so", std::ios::binary) << whole.substr(0, cut);
        auto [status, err] = start_and_end(game, game / "dat" / "verusora.lock");
        ASSERT_TRUE(status) << "still running after SIGTERM";
        EXPECT_EQ(*status, 0) << err;
        EXPECT_NE(err.find("verusora: no sound: "), std::string::npos) << err;
    }
}

// The module is looked for beside the program, and in lib/verusora only for an installed
// game: one planted beside a portable game's folder never runs. One that lacks a symbol is
// refused when loaded, not when first called.
TEST(GameExecutable, OnlyTheGamesOwnSoundModuleIsLoadedAndWhole) {
    for (bool beside : {false, true}) {
        SCOPED_TRACE(beside ? "beside the program" : "in ../lib/verusora");
        test::ScratchHome home;
        const fs::path game = copy_game(home.path() / "game");
        std::ofstream(game / "portable").put('\n');
        const fs::path module = beside ? game / "libverusora_sound.so"
                                       : home.path() / "lib" / "verusora" / "libverusora_sound.so";
        fs::create_directories(module.parent_path());
        fs::copy_file(PLANTED_MODULE, module);
        auto [status, err] = start_and_end(game, game / "dat" / "verusora.lock");
        ASSERT_TRUE(status) << "still running after SIGTERM";
        EXPECT_EQ(*status, 0) << err;
        EXPECT_FALSE(fs::exists(home.path() / "module-ran"));
        if (beside) {
            EXPECT_NE(err.find("verusora_test_no_such_function"), std::string::npos) << err;
        }
    }
}

// The first start seeds the data folder from the shipped record and takes the lock; SIGTERM
// on the title ends it, saving nothing, the lock gone.
TEST(GameExecutable, FirstStartSeedsTheDataFolderAndSigtermEndsIt) {
    test::ScratchHome home;
    const fs::path data = home.data() / "verusora";
    pid_t pid = start_game(data);
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    std::optional<int> status = test::wait_for_exit(pid, 20);
    ASSERT_TRUE(status) << "still running after SIGTERM";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(read_file_bytes(data / "10.wav"), read_file_bytes(game_dir / "dat" / "10.wav"));
    EXPECT_FALSE(fs::exists(data / "verusora.lock"));
    EXPECT_FALSE(fs::exists(data / "投稿用.txt"));
}

// A portable game keeps its lock (and save) in its own dat/ and leaves the data folder alone,
// whether a `portable` file or --portable says so.
TEST(GameExecutable, PortableGamePlaysInItsOwnFolder) {
    test::ScratchHome home;
    const fs::path game = copy_game(home.path() / "game");
    for (bool by_file : {true, false}) {
        SCOPED_TRACE(by_file ? "portable file" : "--portable");
        if (by_file)
            std::ofstream(game / "portable").put('\n');
        else
            fs::remove(game / "portable");
        pid_t pid = spawn_game(-1, game, by_file ? nullptr : "--portable");
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(test::wait_for_file(game / "dat" / "verusora.lock", 60));
        kill(pid, SIGTERM);
        EXPECT_EQ(test::wait_for_exit(pid, 20), 0);
        EXPECT_FALSE(fs::exists(home.data() / "verusora"));
    }
}

// A second start on the same save stops at its box before it plays: a signal then ends it
// outright, where a game that played would have closed with status 0.
TEST(GameExecutable, ASecondStartOnTheSameSaveStopsAtItsBox) {
    test::ScratchHome home;
    const fs::path data = home.data() / "verusora";
    pid_t first = start_game(data);
    ASSERT_GT(first, 0);
    int err[2];
    ASSERT_EQ(pipe(err), 0);
    pid_t second = spawn_game(err[1]);
    close(err[1]);
    ASSERT_GT(second, 0);
    bool told = wait_for_output(err[0], "another game plays on the save", 60);
    close(err[0]);
    kill(second, SIGTERM);
    EXPECT_TRUE(told);
    EXPECT_EQ(test::wait_for_exit(second, 20), 128 + SIGTERM);
    EXPECT_TRUE(fs::exists(data / "verusora.lock"));
    kill(first, SIGTERM);
    EXPECT_EQ(test::wait_for_exit(first, 20), 0);
}

} // namespace
} // namespace verusora
