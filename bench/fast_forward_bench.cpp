// Typed messages in the desktop window, as the player waits for them: a battle round of six at
// its own pace and with fast-forward held at 10x, and one message against the time the rules
// give it. Real time, offscreen.

#include "game/game.h"
#include "qt/app_setup.h"
#include "qt/game_view.h"
#include "qt/qt_platform.h"
#include "shell/game.h"
#include "shell/message.h"
#include "shell/start_up.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using namespace verusora;

namespace {

const char* const round_messages[6] = {
    "【でこぴん】で攻撃した",
    "スライムに12のダメージ！",
    "スライムの攻撃！",
    "リリア・シシは5のダメージを受けた",
    "ピクシーは【ようせい術】を唱えた",
    "リリア・シシのＨｐが8回復した。",
};

// The game started in its offscreen window, silent.
struct Desktop {
    QtPlatform platform{false};
    Game g{platform, GAME_DIR, 1};
    GameView view{g, true};
    Desktop() {
        bind_game(g);
        platform.attach(g, view);
        start_up(g);
        view.sync();
    }
};

void battle_round(benchmark::State& st) {
    Desktop d;
    Game& g = d.g;
    g.state.message_delay_ms = 600; // the text speed a new game starts with
    d.platform.fast().speed = 10;
    d.platform.fast().held = st.range(0) != 0;
    for (auto _ : st)
        for (const char* m : round_messages) show_message(g, m);
}

// A 40-byte message at the fastest text speed: 21 typing steps of 10 ms and the 250 ms pause
// after it, 460 ms by the rules. The counter is the time it took over that.
void typed_message(benchmark::State& st) {
    Desktop d;
    Game& g = d.g;
    g.state.message_delay_ms = 250;                                      // track bar at 0
    const std::string text = "あいうえおかきくけこさしすせそたちつてと"; // 40 bytes in CP932
    QElapsedTimer clock;
    clock.start();
    for (auto _ : st) show_message(g, text);
    st.counters["vs_460ms"] = static_cast<double>(clock.nsecsElapsed()) / 1e6 / 460.0 /
                              static_cast<double>(st.iterations());
}

} // namespace

BENCHMARK(typed_message)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

BENCHMARK(battle_round)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fast")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    set_up_application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
