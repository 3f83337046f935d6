#include "qt/app_setup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStyleFactory>
#include <QTimer>

namespace verusora {
namespace {

// The hicolor tree the build paints (icons/NxN/apps/verusora.png), else the installed theme's.
QIcon game_icon(const std::filesystem::path& game_dir) {
    QIcon icon;
    QDir icons(QString::fromStdString((game_dir / "icons").string()));
    for (const QString& size : icons.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QString file = icons.filePath(size + "/apps/verusora.png");
        if (QFile::exists(file)) icon.addFile(file);
    }
    return icon.isNull() ? QIcon::fromTheme(QStringLiteral("verusora")) : icon;
}

} // namespace

void set_up_application(const std::filesystem::path& game_dir) {
    QApplication::setApplicationName(QStringLiteral("verusora"));
    // Wayland finds the desktop entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("verusora"));
    // Reading the icon's seven sizes takes as long as much of the start: it is given to the
    // windows once the event loop runs, after the first frame.
    if (!game_dir.empty())
        QTimer::singleShot(100, qApp,
                           [game_dir] { QApplication::setWindowIcon(game_icon(game_dir)); });
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
}

QString box_title() {
    return QStringLiteral("ヴェル・ソラ・Ｍ");
}

} // namespace verusora
