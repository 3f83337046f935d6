#include "qt/app_setup.h"

#include <QApplication>
#include <QStyleFactory>

namespace verusora {

void set_up_application() {
    QApplication::setApplicationName(QStringLiteral("verusora"));
    QApplication::setApplicationDisplayName(QStringLiteral("ヴェル・ソラ・Ｍ"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
}

} // namespace verusora
