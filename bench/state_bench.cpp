// load_game and save_game on the shipped game folder (copied to a scratch folder so the
// benchmark never touches the build's own save).

#include "state/load.h"
#include "state/save_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace verusora;

namespace {

fs::path scratch_game() {
    std::string templ = (fs::temp_directory_path() / "verusora-bench-XXXXXX").string();
    fs::path dir = ::mkdtemp(templ.data());
    fs::copy(fs::path(GAME_DIR) / "dat", dir / "dat", fs::copy_options::recursive);
    return dir;
}

void load_game_bench(benchmark::State& st) {
    fs::path dir = scratch_game();
    GameState s;
    Tables t;
    Random random(1);
    for (auto _ : st) {
        load_game(s, t, dir, random);
        benchmark::DoNotOptimize(t);
    }
    fs::remove_all(dir);
}
BENCHMARK(load_game_bench)->Unit(benchmark::kMillisecond);

void save_game_bench(benchmark::State& st) {
    fs::path dir = scratch_game();
    GameState s;
    Tables t;
    Random random(1);
    load_game(s, t, dir, random);
    for (auto _ : st) save_game(s, t, dir);
    fs::remove_all(dir);
}
BENCHMARK(save_game_bench)->Unit(benchmark::kMillisecond);

// The status refresh's idle check: the state against its copy from the last refresh, equal (an
// idle game, every 10 ms) and differing in the last byte table only.
void state_compare_bench(benchmark::State& st) {
    fs::path dir = scratch_game();
    GameState s;
    Tables t;
    Random random(1);
    load_game(s, t, dir, random);
    fs::remove_all(dir);
    GameState copy = s;
    if (st.range(0) != 0) copy.quiz_solved[99] ^= 1;
    for (auto _ : st) {
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(copy);
        bool same = s == copy;
        benchmark::DoNotOptimize(same);
    }
}
BENCHMARK(state_compare_bench)->Arg(0)->Arg(1)->ArgName("differs");

} // namespace

BENCHMARK_MAIN();
