#pragma once
// Where a Japanese line may break: after a space or a closing mark, and where a phrase ends
// (a run of kana after a word); never inside a number, a word of letters, a run of kanji or
// katakana, between a word and the kana that end it, or before a mark that closes.

#include <string>
#include <string_view>

namespace verusora {

// U+2060 WORD JOINER, which a text layout never breaks at.
inline constexpr std::string_view word_joiner = "\u2060";

// The text with a word joiner between every two characters a line may not break between,
// for a text layout that breaks wherever Unicode allows.
std::string keep_japanese_words(std::string_view utf8);

} // namespace verusora
