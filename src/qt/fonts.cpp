#include "qt/fonts.h"

#include <string_view>

namespace verusora {
namespace {

const char* family_for(std::string_view name) {
    if (name == "ＭＳ ゴシック") return "IPAGothic";
    if (name == "ＭＳ 明朝") return "IPAMincho";
    if (name == "ＭＳ Ｐ明朝") return "IPAPMincho";
    return "IPAPGothic"; // "ＭＳ Ｐゴシック", the window's default
}

} // namespace

QFont qt_font(const Font& f) {
    QFont font(QString::fromLatin1(family_for(f.name)));
    font.setPixelSize(f.size_px > 0 ? f.size_px : 12);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

QColor qt_color(uint32_t rgb) {
    return QColor::fromRgb(rgb & 0xFFFFFF);
}

} // namespace verusora
