// The game: the two windows of the model on the desktop, started and run until closed.
//
//   verusora [--portable] [--record FILE | --no-record]
//
// The player's save and score report live in the user's data folder, or with --portable (or
// a file named `portable` in the game folder) in the game folder itself.

#include "qt/app_setup.h"
#include "qt/desktop.h"
#include "qt/first_frame.h"
#include "qt/game_view.h"
#include "qt/late_pad.h"
#include "qt/player_data.h"
#include "qt/qt_platform.h"
#include "qt/quit_signals.h"
#include "qt/recording_setup.h"
#include "script/platform_tap.h"
#include "shell/game.h"
#include "shell/start_up.h"
#include "state/file_error.h"

#include <QApplication>
#include <QFontDatabase>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <thread>

int main(int argc, char** argv) {
    verusora::block_quit_signals();
    QApplication app(argc, argv);
    // The system's font list takes long to read: it is read beside the rest of the start.
    std::jthread fonts([] { QFontDatabase::families(); });
    const std::filesystem::path game_dir =
        verusora::game_folder_of(QCoreApplication::applicationDirPath().toStdString());
    verusora::set_up_application(game_dir);
    // The window closes through the game's own close handler, never by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    const bool portable = QCoreApplication::arguments().contains(QStringLiteral("--portable"));
    // Within the range a script's `seed` takes, so that a recording can name it.
    const auto seed =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) >> 1;

    verusora::QtPlatform platform(true);
    verusora::script::PlatformTap tap(platform);
    verusora::Game game(tap, game_dir, seed);
    game.data_dir = verusora::choose_data_dir(game_dir, portable);
    try {
        if (!game.data_dir.empty()) verusora::seed_save(game.files());
    } catch (const verusora::file_error& e) {
        platform.error(e.what());
    }
    const std::filesystem::path save_dir = game.files().save.parent_path();
    verusora::SaveLock lock(save_dir);
    if (lock.taken()) {
        std::fprintf(stderr, "verusora: another game plays on the save in %s\n", save_dir.c_str());
        verusora::unblock_quit_signals();
        platform.error("このセーブデータでは、もう一つのゲームが遊ばれています。\r"
                       "そちらを終了してから起動してください。\r（" +
                       save_dir.string() + "）");
        return 1;
    }
    // Beside the player's data: the data folder, or the game folder of a portable game.
    auto recording = verusora::start_recording(game, tap, QCoreApplication::arguments(),
                                               game.files().recordings(), game.files().save, seed);

    fonts.join();
    verusora::GameView view(game, true);
    platform.attach(game, view);
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-first-frame")))
        verusora::quit_after_first_frame(view.main_window().widget());
    verusora::Desktop desktop(view, &platform.fast(), platform.sound());
    verusora::LatePad pads; // the pad module loads off the way to the first frame
    desktop.attach_pads(pads);
    verusora::QuitSignals quit_signals(game, view);
    verusora::start_up(game);
    view.sync();
    int status = game.closed ? 0 : QApplication::exec();
    if (recording) recording->finish();
    return status;
}
