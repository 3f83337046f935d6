#pragma once
// `--quit-after-first-frame`: the program says "first frame" on standard output and ends, with
// status 0, once its window has painted its first frame. The finish line of the start-up
// benchmark, for the game and its floors alike: the line marks the frame, whatever the
// ending costs.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

namespace verusora {

inline void quit_after_first_frame(QWidget* window) {
    struct Finish : QObject {
        using QObject::QObject;
        bool eventFilter(QObject*, QEvent* e) override {
            // Queued: the children are painted in the same pass, after the window itself.
            if (e->type() == QEvent::Paint && !painted)
                painted = true, QMetaObject::invokeMethod(
                                    qApp,
                                    [] {
                                        std::fputs("first frame\n", stdout);
                                        std::fflush(stdout);
                                        QCoreApplication::exit(0);
                                    },
                                    Qt::QueuedConnection);
            return false;
        }
        bool painted = false;
    };
    window->installEventFilter(new Finish(window));
}

} // namespace verusora
