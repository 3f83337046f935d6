// A battle round of six typed messages in the desktop window, as the player waits for it:
// at its own pace and with fast-forward held at 10x. Real time, offscreen.

#include "qt/app_setup.h"
#include "qt/game_view.h"
#include "qt/qt_platform.h"
#include "shell/game.h"
#include "shell/message.h"
#include "shell/start_up.h"

#include <QApplication>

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

void battle_round(benchmark::State& st) {
    QtPlatform platform(false);
    Game g(platform, GAME_DIR, 1);
    GameView view(g, true);
    platform.attach(g, view);
    start_up(g);
    view.sync();
    g.state.message_delay_ms = 600; // the text speed a new game starts with
    platform.fast().speed = 10;
    platform.fast().held = st.range(0) != 0;
    for (auto _ : st)
        for (const char* m : round_messages) show_message(g, m);
}

} // namespace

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
