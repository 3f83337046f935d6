// The game: the two windows of the model on the desktop, started and run until closed.

#include "qt/app_setup.h"
#include "qt/desktop.h"
#include "qt/game_view.h"
#include "qt/qt_platform.h"
#include "shell/game.h"
#include "shell/start_up.h"

#include <QApplication>

#include <chrono>
#include <cstdint>
#include <filesystem>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    verusora::set_up_application();
    // The window closes through the game's own close handler, never by itself.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::filesystem::path game_dir = QCoreApplication::applicationDirPath().toStdString();
    const auto seed =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

    verusora::QtPlatform platform(true);
    verusora::Game game(platform, game_dir, seed);
    verusora::GameView view(game, true);
    platform.attach(game, view);
    verusora::Desktop desktop(view, &platform.fast(), platform.sound());
    verusora::start_up(game);
    view.sync();
    if (game.closed) return 0;
    return QApplication::exec();
}
