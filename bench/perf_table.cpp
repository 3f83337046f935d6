// The performance table, each row measured in one run of this program: the game against the
// bare window (idle CPU, start-up) and the same title of stock widgets (start-up), the
// scenario driver's speed and its memory on a long script.
// CPU time is what counts on a shared machine; wall time is printed beside it.
//
// perf_table [--runs N] [--idle-seconds S] [--steps N] [--rounds N] [--memory-rounds N]
//            [--game-arg ARG]...
//            [--only idle|start|driver|memory|web]
//
// web: the driver built as WebAssembly under node against the native one (a build with the
// browser build's driver, VERUSORA_WEB_TESTS).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

// Starts other programs as child processes and prints a Markdown table of the CPU time, wall time
// and peak memory they took. Each part repeats its measurement once per run, keeps one vector per
// figure and passes it through spread, show and row. spawn and wait_for lie under every
// measurement: to_first_frame and drive wrap them for children that end by themselves, while idle
// samples two living children with cpu_ns and then kills them. The children share no state except
// their scratch folder, which must outlive them.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The defaults hold when an option is not given. The steps and rounds are counts per generated
// script, not totals over the runs, and an empty only means that every part is run.
struct Options {
    int runs = 5;
    double idle_seconds = 10;
    int steps = 20000;
    int rounds = 20000;
    int memory_rounds = 1000000;
    std::string only;
    std::vector<std::string> game_args; // --game-arg: e.g. --no-record, to price a feature
};

// The user's arguments come before the ones a measurement adds, and both follow the program's
// path, which spawn needs as the first word.
std::vector<std::string> game_command(const Options& o, std::vector<std::string> extra = {}) {
    std::vector<std::string> c{GAME_DIR "/verusora"};
    c.insert(c.end(), o.game_args.begin(), o.game_args.end());
    c.insert(c.end(), extra.begin(), extra.end());
    return c;
}

// A scratch home, so that the game touches no real user's files.
struct Scratch {
    fs::path dir;
    // mkdtemp replaces the X's in place, so it needs a writable buffer and not a constant string.
    Scratch() {
        std::string templ = (fs::temp_directory_path() / "verusora-perf-XXXXXX").string();
        dir = ::mkdtemp(templ.data());
    }
    // The error_code form keeps a failed removal from throwing out of the destructor. The children
    // using the folder must have been waited for by then.
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// A plain handle without a destructor: each spawned child needs one wait_for, and whoever asked
// for its output must close out.
struct Child {
    pid_t pid = -1;
    std::chrono::steady_clock::time_point started;
    int out = -1; // its standard output, when asked for
};

// Starts args[0] without searching PATH, so it must be a path. The program ends with status 2 if
// the child cannot be started, so callers need not test the pid.
Child spawn(const std::vector<std::string>& args, const std::vector<std::string>& env_extra,
            bool read_output = false) {
    // The extra variables go in front of the inherited ones. A name present twice, such as HOME,
    // is then found first with the new value by a lookup that scans from the front, as glibc's
    // getenv does.
    std::vector<std::string> env(env_extra);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    // These arrays point into the strings of args and env, so env must be complete before the
    // pointers are taken: growing it later could move its strings.
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    int pipe_fds[2] = {-1, -1};
    if (read_output && pipe(pipe_fds) != 0) {
        std::cerr << "perf_table: no pipe\n";
        std::exit(2);
    }
    // The write end is first duplicated onto descriptor 1 and only then closed under its old
    // number. The reverse order would leave nothing to duplicate.
    if (read_output) {
        posix_spawn_file_actions_adddup2(&fa, pipe_fds[1], 1);
        posix_spawn_file_actions_addclose(&fa, pipe_fds[0]);
        posix_spawn_file_actions_addclose(&fa, pipe_fds[1]);
    } else {
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    Child c;
    // Taken before the spawn, so that creating the process and loading the program count as wall
    // time.
    c.started = std::chrono::steady_clock::now();
    if (posix_spawn(&c.pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) {
        std::cerr << "perf_table: cannot start " << args[0] << '\n';
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&fa);
    if (read_output) {
        // The parent must give up its own write end. Otherwise a reader would never see end of
        // file when the child ends without printing a line.
        close(pipe_fds[1]);
        c.out = pipe_fds[0];
    }
    return c;
}

// The status is the raw one from wait4, not the exit code: an exit with 1 reads as 256, and 0
// means a normal exit with 0. to_first_frame also uses -1 for a missing first-frame line.
struct Ended {
    double wall_ms, cpu_ms, max_rss_mib;
    int status;
};

// Reaps the child and takes its resource use in the same call, so it can be used once per child.
// Linux gives ru_maxrss in KiB, hence the division by 1024 to get MiB.
Ended wait_for(const Child& c) {
    int status = 0;
    rusage ru{};
    wait4(c.pid, &status, 0, &ru);
    auto wall = std::chrono::steady_clock::now() - c.started;
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return {std::chrono::duration<double, std::milli>(wall).count(),
            ms(ru.ru_utime) + ms(ru.ru_stime), static_cast<double>(ru.ru_maxrss) / 1024.0, status};
}

// Spawned with --quit-after-first-frame: the wall time until it says its first frame is
// painted (what its ending costs is no part of starting), then its CPU time to the end.
Ended to_first_frame(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    const Child c = spawn(args, env, true);
    std::string said;
    char buf[64];
    // The line may arrive in pieces, so reading goes on until a newline is seen. End of file or a
    // read error also ends the loop, and the prefix test below then decides.
    for (ssize_t n; said.find('\n') == std::string::npos && (n = read(c.out, buf, sizeof buf)) > 0;)
        said.append(buf, static_cast<std::size_t>(n));
    const auto painted = std::chrono::steady_clock::now();
    // Closed before waiting, so that a child that still prints cannot block on a full pipe that
    // nobody reads.
    close(c.out);
    Ended e = wait_for(c);
    if (said.rfind("first frame", 0) != 0) e.status = -1;
    // Replaces the wall time from wait_for, which runs to the child's end. The CPU time stays that
    // of the whole run.
    e.wall_ms = std::chrono::duration<double, std::milli>(painted - c.started).count();
    return e;
}

// CPU time of every thread of a running process, in ns.
double cpu_ns(pid_t pid) {
    // The first number in a thread's schedstat is its time on a CPU in ns. Only threads alive at
    // the call are counted; one that ends before its file is read adds nothing, and a process that
    // is gone gives 0.
    double sum = 0;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) sum += ns;
    }
    return sum;
}

struct Spread {
    double min, median, max;
};

// Needs at least one value, which main ensures by raising --runs to 1. With 5 values the median is
// index 2, the middle one; with 4 it is also index 2, the upper of the two middle ones.
Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

std::string show(Spread s, int decimals = 2) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.*f / %.*f / %.*f", decimals, s.min, decimals, s.median,
                  decimals, s.max);
    return buf;
}

// Flushes after each row, so that finished figures show while later parts still run. The goal is
// only printed; nothing here compares the measured value with it.
void row(const std::string& figure, const std::string& measured, const std::string& goal) {
    std::cout << "| " << figure << " | " << measured << " | " << goal << " |" << std::endl;
}

// A platform set by the caller is passed on, so the same figures can be taken on a real display.
// The home must stay alive as long as the child.
std::vector<std::string> gui_env(const Scratch& home) {
    std::string h = home.dir.string();
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    return {"QT_QPA_PLATFORM=" + std::string(qpa ? qpa : "offscreen"),
            "HOME=" + h,
            "XDG_DATA_HOME=" + h + "/data",
            "XDG_CONFIG_HOME=" + h + "/config",
            "XDG_CACHE_HOME=" + h + "/cache",
            "XDG_RUNTIME_DIR=" + h};
}

void idle(const Options& o) {
    const std::string platform =
        std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen";
    std::vector<double> game_pct, bare_pct, ratio;
    for (int r = 0; r < o.runs; ++r) {
        Scratch home;
        // Both programs run side by side over the same span, so other load on the machine falls on
        // both.
        Child game = spawn(game_command(o), gui_env(home));
        Child bare = spawn({BENCH_DIR "/bare_window"}, gui_env(home));
        std::this_thread::sleep_for(std::chrono::seconds(3)); // past the start-up
        double g0 = cpu_ns(game.pid), b0 = cpu_ns(bare.pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(o.idle_seconds));
        double g1 = cpu_ns(game.pid), b1 = cpu_ns(bare.pid);
        kill(game.pid, SIGKILL);
        kill(bare.pid, SIGKILL);
        wait_for(game);
        wait_for(bare);
        // With 10 idle seconds the span is 1e10 ns, so 2e8 ns of CPU time is 2 % of a core.
        // Several busy threads can add up to more than 100 %.
        double span_ns = o.idle_seconds * 1e9;
        game_pct.push_back(100 * (g1 - g0) / span_ns);
        bare_pct.push_back(100 * (b1 - b0) / span_ns);
        ratio.push_back((g1 - g0) / (b1 - b0));
    }
    row("Idle CPU on the title (" + platform + "), % of a core: game / bare",
        show(spread(game_pct)) + " % / " + show(spread(bare_pct)) + " %", "");
    row("Idle CPU on the title (" + platform + "), game ÷ bare", show(spread(ratio)), "≤ 1.2");
}

void start(const Options& o) {
    // The first letter names the program (g game, b bare window, s stock title), the second wall
    // or CPU time. Ratios are taken within each run and spread afterwards, so they need not equal
    // the quotient of the medians.
    std::vector<double> gw, bw, gc, bc, wall_ratio, cpu_ratio;
    std::vector<double> sw, sc, stock_wall_ratio, stock_cpu_ratio;
    for (int r = 0; r < o.runs; ++r) {
        Scratch home;
        Ended b =
            to_first_frame({BENCH_DIR "/bare_window", "--quit-after-first-frame"}, gui_env(home));
        Ended s =
            to_first_frame({BENCH_DIR "/stock_title", "--quit-after-first-frame"}, gui_env(home));
        Ended g = to_first_frame(game_command(o, {"--quit-after-first-frame"}), gui_env(home));
        if (b.status != 0 || s.status != 0 || g.status != 0) {
            std::cerr << "perf_table: a start-up run did not paint its first frame and end with "
                         "status 0\n";
            std::exit(1);
        }
        gw.push_back(g.wall_ms), bw.push_back(b.wall_ms), sw.push_back(s.wall_ms);
        gc.push_back(g.cpu_ms), bc.push_back(b.cpu_ms), sc.push_back(s.cpu_ms);
        wall_ratio.push_back(g.wall_ms / b.wall_ms);
        cpu_ratio.push_back(g.cpu_ms / b.cpu_ms);
        stock_wall_ratio.push_back(g.wall_ms / s.wall_ms);
        stock_cpu_ratio.push_back(g.cpu_ms / s.cpu_ms);
    }
    row("Start-up to the first frame painted, wall ms: game / bare",
        show(spread(gw), 0) + " / " + show(spread(bw), 0), "");
    row("Start-up and quitting, CPU ms: game / bare",
        show(spread(gc), 0) + " / " + show(spread(bc), 0), "");
    row("Start-up, game ÷ bare (wall; CPU)",
        show(spread(wall_ratio)) + "; " + show(spread(cpu_ratio)), "≤ 1.5");
    // The same title screen of stock Qt widgets: what the game's own view costs beyond it.
    row("Start-up to the first frame painted, wall ms; CPU ms to the end: stock-widgets title",
        show(spread(sw), 0) + "; " + show(spread(sc), 0), "");
    row("Start-up, game ÷ stock-widgets title (wall; CPU)",
        show(spread(stock_wall_ratio)) + "; " + show(spread(stock_cpu_ratio)), "≤ 1.25");
}

// A new game on the first dungeon, as the scenario scripts start one.
const char* into_dungeon = "start\nanswer yes\nrand 42\nclick Button1\nclick Button65\n"
                           "answer yes\nrand 17\nclick Button63\nwait 10\nclick map2\n";

void walking(std::ostream& s, int steps) {
    s << into_dungeon;
    for (int i = 0; i < steps; ++i) {
        // Distance and lifespan are set again before steps 0, 20, 40 and so on. The closing line
        // expects the dungeon box to be visible still, however many steps were asked for.
        if (i % 20 == 0) s << "set dungeon_distance 1\nset lifespan 150\n";
        s << "rand 30\nclick Button27\n"; // a quiet step
    }
    s << "expect visible danjyon_box\n";
}

// With 0 rounds the script only reaches the battle and checks that its box is visible, which gives
// the baseline that driver and web subtract.
void fighting(std::ostream& s, int rounds) {
    s << into_dungeon << "rand 1 5 4 4 0 5 0 2 0 3 7\nclick Button27\n"; // ポルカ appears
    for (int i = 0; i < rounds; ++i) {
        if (i % 10 == 0) s << "set slot 1 hp 30000\nset slot 1 max_hp 30000\n";
        // でこぴん on the enemy, then its reply; the hero is healed so that it never ends.
        s << "set hero_hp 60\nclick w1_b\nclick w1\nclick e1\n";
    }
    s << "expect visible battle_box\n";
}

// Each drive gets fresh copies of dat and cg, so what one run changes there cannot reach the next.
// The copying is done by this process and stays out of the child's CPU time.
struct GameCopy {
    Scratch scratch;
    GameCopy() {
        for (const char* d : {"dat", "cg"})
            fs::copy(fs::path(GAME_DIR) / d, scratch.dir / d, fs::copy_options::recursive);
    }
};

using Script = std::function<void(std::ostream&)>;

using Command = std::vector<std::string>;
const Command native_driver{GAME_DIR "/verusora-script"};

// Runs the driver on a script; its CPU time and peak memory. The script goes straight to its
// file: a spawned child counts its parent's memory until it starts the driver.
Ended drive(const Script& script, const Command& driver = native_driver) {
    GameCopy game;
    fs::path file = game.scratch.dir / "script.vs";
    {
        std::ofstream out(file);
        script(out);
    }
    Command command = driver;
    // Appended after the driver's own words, so for node the module's path still comes before
    // these arguments.
    command.insert(command.end(), {"--game-dir", game.scratch.dir.string(), file.string()});
    Ended e = wait_for(spawn(command, {}));
    if (e.status != 0) {
        std::cerr << "perf_table: the driver failed on a generated script (status " << e.status
                  << "); rerun it by hand to see the line\n";
        std::exit(1);
    }
    return e;
}

void driver(const Options& o) {
    std::vector<double> steps, rounds;
    for (int r = 0; r < o.runs; ++r) {
        // The inner lambda is used after the outer one has returned, so it must hold n by value.
        auto walk = [](int n) { return [n](std::ostream& s) { walking(s, n); }; };
        auto fight = [](int n) { return [n](std::ostream& s) { fighting(s, n); }; };
        // The cost of starting and entering the dungeon, taken off the long run. If 20000 steps
        // take 500 ms and this takes 100 ms, the figure is 20000 / 0.4 s = 50000 steps per second.
        double none = drive(walk(0)).cpu_ms;
        steps.push_back(o.steps / ((drive(walk(o.steps)).cpu_ms - none) / 1e3));
        double met = drive(fight(0)).cpu_ms;
        rounds.push_back(o.rounds / ((drive(fight(o.rounds)).cpu_ms - met) / 1e3));
    }
    row("Headless driver, dungeon steps per CPU second", show(spread(steps), 0), "≥ 40000");
    row("Headless driver, battle rounds per CPU second", show(spread(rounds), 0), "≥ 30000");
}

void memory(const Options& o) {
    std::vector<double> small, large;
    for (int r = 0; r < o.runs; ++r) {
        // The small script keeps 20000 rounds whatever --rounds says. Nothing is subtracted here:
        // similar peaks for both lengths show that memory does not grow with the script.
        small.push_back(drive([](std::ostream& s) { fighting(s, 20000); }).max_rss_mib);
        large.push_back(drive([&](std::ostream& s) { fighting(s, o.memory_rounds); }).max_rss_mib);
    }
    row("Driver peak memory, MiB: 20000 rounds / " + std::to_string(o.memory_rounds) + " rounds",
        show(spread(small), 1) + " / " + show(spread(large), 1), "flat, < 100 at 1000000");
}

// A battle round and an idle wait, each as CPU time per unit over a run that stops short of it;
// the WebAssembly driver under node against the native driver.
void web(const Options& o) {
#ifdef WEB_DRIVER
    const Command node_driver{NODE_PROGRAM, WEB_DRIVER};
    auto fight = [](int n) { return [n](std::ostream& s) { fighting(s, n); }; };
    auto idle = [](int64_t ms) {
        return [ms](std::ostream& s) {
            s << into_dungeon << (ms ? "wait " + std::to_string(ms) + "\n" : "");
        };
    };
    const int64_t idle_ms = 10'000'000; // a million ticks of the 10 ms status timer
    // Index 0 is the native driver and 1 the WebAssembly one.
    std::vector<double> round_us[2], tick_us[2], ratio;
    for (int r = 0; r < o.runs; ++r) {
        for (int k = 0; k < 2; ++k) {
            const Command& d = k == 0 ? native_driver : node_driver;
            // The baseline comes from the same driver, so node's own start-up cancels out of the
            // difference.
            double met = drive(fight(0), d).cpu_ms;
            // From ms to µs per round: a difference of 400 ms over 20000 rounds is 20 µs.
            round_us[k].push_back((drive(fight(o.rounds), d).cpu_ms - met) * 1e3 / o.rounds);
            tick_us[k].push_back((drive(idle(idle_ms), d).cpu_ms - drive(idle(0), d).cpu_ms) * 1e3 /
                                 (idle_ms / 10.0));
        }
        ratio.push_back(round_us[1].back() / round_us[0].back());
    }
    row("Battle round, CPU µs: WebAssembly under node / native",
        show(spread(round_us[1]), 1) + " / " + show(spread(round_us[0]), 1), "");
    row("Battle round, WebAssembly ÷ native", show(spread(ratio)), "");
    row("Idle 10 ms tick, CPU µs: WebAssembly under node / native",
        show(spread(tick_us[1]), 3) + " / " + show(spread(tick_us[0]), 3), "");
#else
    (void)o;
    row("WebAssembly driver", "not built (VERUSORA_WEB_TESTS is off)", "");
#endif
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    // Options are read as pairs of name and value, so --game-arg takes the next word even if it
    // begins with dashes. A number that cannot be parsed makes stoi or stod throw.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--runs")
            o.runs = std::max(1, std::stoi(v));
        else if (a == "--idle-seconds")
            o.idle_seconds = std::stod(v);
        else if (a == "--steps")
            o.steps = std::stoi(v);
        else if (a == "--rounds")
            o.rounds = std::stoi(v);
        else if (a == "--memory-rounds")
            o.memory_rounds = std::stoi(v);
        else if (a == "--only")
            o.only = v;
        else if (a == "--game-arg")
            o.game_args.push_back(v);
        else
            return std::cerr << "perf_table: unknown option " << a << '\n', 2;
    }
    std::cout << "| Figure | min / median / max of " << o.runs << " runs | Goal |\n|---|---|---|"
              << std::endl;
    // The order here is the order of measuring and of the rows, and the names are the values
    // --only accepts.
    const std::pair<const char*, std::function<void(const Options&)>> parts[] = {
        {"idle", idle}, {"start", start}, {"driver", driver}, {"memory", memory}, {"web", web}};
    for (const auto& [name, part] : parts)
        if (o.only.empty() || o.only == name) part(o);
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        std::cout << "load average at the end: " << load[0] << " " << load[1] << " " << load[2]
                  << " on " << std::thread::hardware_concurrency() << " cores" << std::endl;
}
