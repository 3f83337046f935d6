#pragma once
// A picture of a window as the player sees it, at its zoom, written as a PNG named by the
// date and time into the user's pictures folder.

#include <QDateTime>
#include <QString>

class QWidget;

namespace verusora {

// The folder: QStandardPaths' pictures folder, then verusora/.
QString screenshot_folder();
// Writes the picture; returns the file written, or an empty string when it could not be.
// Two pictures in the same second are told apart by a number.
QString save_screenshot(QWidget* window, const QDateTime& when);

} // namespace verusora
