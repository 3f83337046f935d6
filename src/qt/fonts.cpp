#include "qt/fonts.h"

#include <QCoreApplication>

#include <map>
#include <string_view>
#include <tuple>

namespace verusora {
namespace {

const char* family_for(std::string_view name) {
    if (name == "ＭＳ ゴシック") return "IPAGothic";
    if (name == "ＭＳ 明朝") return "IPAMincho";
    if (name == "ＭＳ Ｐ明朝") return "IPAPMincho";
    return "IPAPGothic"; // "ＭＳ Ｐゴシック", the window's default
}

struct Made {
    QFont font;
    QFontMetrics metrics;
};
using Key = std::tuple<std::string, int, bool, bool>;

std::map<Key, Made>& cache() {
    static std::map<Key, Made> fonts; // the GUI thread's alone, like every widget
    return fonts;
}

// The colour is not part of a Qt font: fonts differing only in colour share one entry.
const Made& made(const Font& f) {
    Key key{f.name, f.size_px, f.bold, f.italic};
    auto it = cache().find(key);
    if (it != cache().end()) return it->second;
    // Fonts must not outlive the application's font database.
    if (cache().empty()) qAddPostRoutine([] { cache().clear(); });
    QFont font(QString::fromLatin1(family_for(f.name)));
    font.setPixelSize(f.size_px > 0 ? f.size_px : 12);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return cache().emplace(std::move(key), Made{font, QFontMetrics(font)}).first->second;
}

} // namespace

const QFont& qt_font(const Font& f) {
    return made(f).font;
}

const QFontMetrics& qt_metrics(const Font& f) {
    return made(f).metrics;
}

QColor qt_color(uint32_t rgb) {
    return QColor::fromRgb(rgb & 0xFFFFFF);
}

} // namespace verusora
