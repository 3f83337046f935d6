// One status refresh on a mid-game state (it runs every 10 ms while the game is idle).

#include "test_platform.h"

#include "shell/status_refresh.h"
#include "state/load.h"

#include <benchmark/benchmark.h>

using namespace verusora;

namespace {

void status_refresh_bench(benchmark::State& st) {
    test::RecordingPlatform platform;
    auto g = std::make_unique<Game>(platform, GAME_DIR, 1);
    Random random(1);
    load_game(g->state, g->tables, std::filesystem::path(GAME_DIR), random);
    GameState& s = g->state;
    s.hero_name = "リリア・シシ";
    s.hero_level = 120;
    s.stars = 350;
    s.money = 54321;
    s.hero_max_hp = 900;
    s.hero_hp = 640;
    s.combo = 42;
    s.map_unlocked[3] = s.map_unlocked[4] = s.map_unlocked[5] = 1;
    s.selected_technique = 2;
    s.technique_level(2) = 6;
    s.item_owned[300] = 1;
    s.pet_name = "ヂャウ";
    for (int k = 1; k <= 4; ++k) {
        EnemySlot& e = s.slot(k);
        e.name = "ｽﾀｰﾗｲﾄ";
        e.spirit_name = "星くず";
        e.level = 30 + k;
        e.hp = e.max_hp = 300;
        e.status = status_none;
        e.job = k * 3;
    }
    s.dungeon_name = "ボンベイ廃坑";
    s.dungeon_length = 60;
    status_refresh(*g); // the one-shot events fire here, not in the loop
    for (auto _ : st) status_refresh(*g);
}
BENCHMARK(status_refresh_bench)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
