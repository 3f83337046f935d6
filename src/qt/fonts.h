#pragma once
// The model's fonts as Qt fonts: the Windows font names of the design mapped to the IPA fonts
// Debian ships, at the model's pixel size.

#include "shell/form/control.h"

#include <QColor>
#include <QFont>

namespace verusora {

QFont qt_font(const Font& f);
QColor qt_color(uint32_t rgb);

} // namespace verusora
