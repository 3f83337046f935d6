// Where Japanese lines may break.
#include "front/line_breaks.h"

#include <gtest/gtest.h>

namespace verusora {
namespace {

// The text with "|" wherever a line may break between two characters.
std::string breaks(std::string_view text) {
    const std::string joined = keep_japanese_words(text);
    std::string out;
    bool joined_here = true; // nothing to break before the first character
    for (std::size_t i = 0; i < joined.size();) {
        if (joined.compare(i, word_joiner.size(), word_joiner) == 0) {
            joined_here = true;
            i += word_joiner.size();
            continue;
        }
        std::size_t n = 1;
        while (i + n < joined.size() && (static_cast<unsigned char>(joined[i + n]) & 0xC0) == 0x80)
            ++n;
        if (!joined_here) out += '|';
        out.append(joined, i, n);
        joined_here = false;
        i += n;
    }
    return out;
}

TEST(LineBreaks, OnlyWhereJapaneseMayBreak) {
    struct Case {
        const char* text;
        const char* breaks;
    };
    const Case cases[] = {
        // Never inside a number, nor between it and its unit.
        {"クラスチェンジ料金：１０００円", "クラスチェンジ料金：|１０００円"},
        {"料金：1,000円", "料金：|1,000円"},
        // Nor inside a word of kanji, or a word and the kana that end it.
        {"通常の速さ", "通常の|速さ"},
        {"経験値が上がる", "経験値が|上がる"},
        {"早送りする", "早送りする"},
        {"100000円／魔女が描かれている", "100000円／|魔女が|描かれている"},
        // After closing marks and spaces; never before a closing mark or a small kana.
        {"地図のボタンで、お店へ行けるよ。ボス", "地図の|ボタンで、|お店へ|行けるよ。|ボス"},
        {"Shift+F 早送り", "Shift+F| |早送り"},
        {"「すすむ」で1Km進む", "「すすむ」|で|1Km進む"},
        {"ジャッジ・ショー", "ジャッジ・ショー"},
        {"セーブ：/home/a/10.wav（記録：recordings/）",
         "セーブ：/|home/|a/|10.wav|（記録：|recordings/）"},
        {"a\rb", "a|\r|b"},
    };
    for (const Case& c : cases) EXPECT_EQ(breaks(c.text), c.breaks) << c.text;
}

} // namespace
} // namespace verusora
