#include "qt/zoom.h"

#include <QApplication>
#include <QWidget>

namespace verusora {

QFont zoomed_ui_font(double z) {
    return zoomed(QApplication::font(), z);
}

Frame frame_of(const QWidget& w) {
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    if (w.testAttribute(Qt::WA_WState_Created) && outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(),
                outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    // Not framed yet: room for a usual title bar, so the first place is already safe.
    return {8, 40, 8, 8};
}

} // namespace verusora
