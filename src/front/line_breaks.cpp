#include "front/line_breaks.h"

#include <vector>

namespace verusora {
namespace {

enum class Sort {
    space,
    newline,
    opening, // （「『【〔＜<([{ and the like
    closing, // 、。，．）」』】〕！？：；／…  and the like: a line may end after them
    small,   // small kana, the long-vowel mark and the middle dot: never start a line
    inner,   // . and , which join what they stand between ("1,000", "10.wav")
    digit,
    letter,
    hiragana,
    katakana,
    kanji,
    other,
};

bool in(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

bool between(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

bool is_digit(char32_t c) {
    return between(c, U'0', U'9') || between(c, U'０', U'９');
}

bool is_letter(char32_t c) {
    return between(c, U'A', U'Z') || between(c, U'a', U'z') || between(c, U'Ａ', U'Ｚ') ||
           between(c, U'ａ', U'ｚ') || in(U"%％'_-", c);
}

bool is_kanji(char32_t c) {
    return between(c, U'\u4E00', U'\u9FFF') || between(c, U'\u3400', U'\u4DBF') || c == U'〆';
}

// The marks, by what a line may do beside them.
Sort mark_sort(char32_t c) {
    if (c == U' ' || c == U'\u3000' || c == U'\t') return Sort::space;
    if (c == U'\r' || c == U'\n') return Sort::newline;
    if (in(U"（「『【〔〈《＜［｛([{<“‘", c)) return Sort::opening;
    if (in(U"、。，．）」』】〕〉》＞］｝)]}>”’！？!?：；:;／/…‥〜～", c)) return Sort::closing;
    if (c == U',' || c == U'.') return Sort::inner;
    if (in(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶーｰ・･ｧｨｩｪｫｯｬｭｮﾞﾟ゛゜々", c))
        return Sort::small;
    return Sort::other;
}

Sort sort_of(char32_t c) {
    if (const Sort mark = mark_sort(c); mark != Sort::other) return mark;
    if (is_digit(c)) return Sort::digit;
    if (is_letter(c)) return Sort::letter;
    if (between(c, U'\u3041', U'\u309F')) return Sort::hiragana;
    if (between(c, U'\u30A0', U'\u30FF') || between(c, U'\uFF66', U'\uFF9F')) return Sort::katakana;
    if (is_kanji(c)) return Sort::kanji;
    return Sort::other;
}

bool word_like(Sort s) {
    return s == Sort::digit || s == Sort::letter || s == Sort::katakana || s == Sort::kanji ||
           s == Sort::other;
}

// May a line break between A and B? A small kana counts as the character it follows.
bool may_break(Sort a, Sort b, bool honorific) {
    if (a == Sort::newline || b == Sort::newline || b == Sort::space) return true;
    if (b == Sort::closing || b == Sort::small || b == Sort::inner || a == Sort::opening ||
        a == Sort::inner)
        return false;
    if (a == Sort::space || a == Sort::closing || b == Sort::opening) return true;
    // A phrase ends where its kana do: "地図の|ボタンで|ダンジョンや"; but "お店", "ご用".
    if (a == Sort::hiragana) return word_like(b) && !honorific;
    return false; // inside a number, a word, a run of kanji, or a word and its kana
}

char32_t decode(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (n == 1 || i + n > s.size()) return ++i, c < 0x80 ? c : U'\uFFFD';
    char32_t u = c & (0x7F >> n);
    for (int k = 1; k < n; ++k) u = u << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return u;
}

} // namespace

std::string keep_japanese_words(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 2);
    Sort before = Sort::newline; // a small kana takes the sort of what it follows
    bool honorific = false;      // "お" or "ご" opening a phrase
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t from = i;
        const char32_t c = decode(utf8, i);
        const Sort now = sort_of(c);
        if (from > 0 && !may_break(before, now, honorific) && before != Sort::space)
            out += word_joiner;
        out += utf8.substr(from, i - from);
        honorific = (c == U'お' || c == U'ご') && before != Sort::hiragana;
        if (now != Sort::small) before = now;
    }
    return out;
}

} // namespace verusora
