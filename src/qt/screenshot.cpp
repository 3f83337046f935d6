/*
 * Renders a widget into an image and saves it under the first unused name, giving an empty string
 * if the folder, the grab or the write fails.
 */
#include "qt/screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>

namespace verusora {

QString screenshot_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
           QStringLiteral("/verusora");
}

QString save_screenshot(QWidget* window, const QDateTime& when) {
    const QString folder = screenshot_folder();
    if (!QDir().mkpath(folder)) return {};
    const QString stem =
        folder + QStringLiteral("/verusora-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString file = stem + QStringLiteral(".png");
    // An existing picture is not overwritten: after name.png come name-2.png, then name-3.png.
    for (int n = 2; QFileInfo::exists(file); ++n) file = stem + QStringLiteral("-%1.png").arg(n);
    const QImage image = window->grab().toImage();
    if (image.isNull() || !image.save(file, "PNG")) return {};
    return file;
}

} // namespace verusora
