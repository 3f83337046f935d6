// The floor the game is measured against: a bare window of the game's size whose two 10 ms
// timers do nothing, the cost of any window whose rules refresh every 10 ms.
// bare_window [--quit-after-first-frame]

#include "qt/first_frame.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(711, 395);
    QTimer a, b;
    QObject::connect(&a, &QTimer::timeout, [] {});
    QObject::connect(&b, &QTimer::timeout, [] {});
    a.start(10);
    b.start(10);
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-first-frame")))
        verusora::quit_after_first_frame(&window);
    window.show();
    return QApplication::exec();
}
