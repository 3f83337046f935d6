#pragma once
// The model's fonts as Qt fonts: the Windows font names of the design mapped to the IPA fonts
// Debian ships, at the model's pixel size. Each font and its metrics are made once and kept:
// the view asks for them on every mirror and paint.

#include "shell/form/control.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>

namespace verusora {

const QFont& qt_font(const Font& f);
const QFontMetrics& qt_metrics(const Font& f);
QColor qt_color(uint32_t rgb);

} // namespace verusora
