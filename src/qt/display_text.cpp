#include "qt/display_text.h"

#include "front/line_breaks.h"

namespace verusora {

QString display_text(const std::string& utf8) {
    QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        char16_t u = s[i].unicode();
        // U+F700..U+F7FF carry bytes that are no CP932 character, e.g. half of a cut one.
        if (u >= 0xF700 && u <= 0xF7FF) continue;
        if (u == u'\r') {
            out.append(u'\n');
            if (i + 1 < s.size() && s[i + 1] == u'\n') ++i; // CR LF is one break
        } else {
            out.append(s[i]);
        }
    }
    return out;
}

QString wrapped_text(const std::string& utf8) {
    return display_text(keep_japanese_words(utf8));
}

} // namespace verusora
