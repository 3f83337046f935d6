// The game: the two windows of the model on the desktop, started and run until closed.

#include "qt/app_setup.h"
#include "qt/game_view.h"
#include "qt/qt_platform.h"
#include "qt/recording_setup.h"
#include "script/platform_tap.h"
#include "shell/game.h"
#include "shell/start_up.h"

#include <QApplication>
#include <QStandardPaths>

#include <chrono>
#include <cstdint>
#include <filesystem>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    verusora::set_up_application();
    // The window closes through the game's own close handler, never by itself.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::filesystem::path game_dir = QCoreApplication::applicationDirPath().toStdString();
    // Within the range a script's `seed` takes, so that a recording can name it.
    const auto seed =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) >> 1;

    verusora::QtPlatform platform(true);
    verusora::script::PlatformTap tap(platform);
    verusora::Game game(tap, game_dir, seed);
    const std::filesystem::path data_dir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    auto recording =
        verusora::start_recording(game, tap, QCoreApplication::arguments(), data_dir / "recordings",
                                  game.dat_path("10.wav"), seed);
    verusora::GameView view(game, true);
    platform.attach(game, view);
    verusora::start_up(game);
    view.sync();
    int status = game.closed ? 0 : QApplication::exec();
    if (recording) recording->finish();
    return status;
}
