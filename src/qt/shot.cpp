#include "qt/shot.h"

#include "qt/app_setup.h"
#include "qt/game_view.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <memory>

namespace verusora {
namespace {

bool grab_main_window(Game& g, const std::filesystem::path& file) {
    GameView view(g, false);
    view.sync();
    QWidget* w = view.main_window().widget();
    if (!w->isVisible()) w->show();
    QImage image = w->grab().toImage();
    return !image.isNull() && image.save(QString::fromStdString(file.string()), "PNG");
}

} // namespace

bool save_window_png(Game& g, const std::filesystem::path& file) {
    // The driver has no Qt application of its own: one lives for the picture's sake only, so
    // nothing of Qt outlives the call.
    std::unique_ptr<QApplication> app;
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "verusora-shot";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        set_up_application();
    }
    return grab_main_window(g, file);
}

} // namespace verusora
