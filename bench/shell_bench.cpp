// One status refresh on a mid-game state (it runs every 10 ms while the game is idle), and
// typing out a long message.

#include "test_platform.h"

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/load.h"
#include "title/story.h"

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

// One message typed out, the length of a hero name edited into a save (CP932 bytes): each
// step adds only its own bytes, so the time grows with the length, not with its square.
void show_message_bench(benchmark::State& st) {
    test::RecordingPlatform platform;
    auto g = std::make_unique<Game>(platform, GAME_DIR, 1);
    g->state.message_delay_ms = 0;
    std::string text;
    for (int64_t i = 0; i < st.range(0) / 2; ++i) text += "あ";
    for (auto _ : st) {
        show_message(*g, text);
        platform.messages.clear(); // the record would grow by the text each time
    }
    st.SetBytesProcessed(st.iterations() * st.range(0));
}
BENCHMARK(show_message_bench)->Arg(32 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// One story page typed out (CP932 bytes), two bytes a step drawn into the page picture.
void story_page_bench(benchmark::State& st) {
    test::RecordingPlatform platform;
    auto g = std::make_unique<Game>(platform, GAME_DIR, 1);
    std::string page;
    for (int64_t i = 0; i < st.range(0) / 2; ++i) page += "あ";
    g->form2.set_visible(true);
    for (auto _ : st) {
        g->story.entries[0] = {0, page};
        g->story.position = 0;
        g->story.typed = 0;
        story_step(*g);
        platform.drawn.clear();
    }
    st.SetBytesProcessed(st.iterations() * st.range(0));
}
BENCHMARK(story_page_bench)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
