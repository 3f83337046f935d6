#include "text/cp932.h"

#include <gtest/gtest.h>

using namespace verusora;

TEST(Cp932, EveryDoubleByteSequenceRoundTrips) {
    // Valid characters, duplicates and invalid pairs alike come back byte for byte.
    for (int lead = 0x81; lead <= 0xFC; ++lead)
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            std::string bytes = {static_cast<char>(lead), static_cast<char>(trail)};
            ASSERT_EQ(utf8_to_cp932(cp932_to_utf8(bytes)), bytes) << std::hex << lead << trail;
        }
}

TEST(Cp932, EverySingleByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        std::string bytes(1, static_cast<char>(b));
        ASSERT_EQ(utf8_to_cp932(cp932_to_utf8(bytes)), bytes) << b;
    }
}

TEST(Cp932, DecodesTheGamesCharacters) {
    EXPECT_EQ(cp932_to_utf8("\x83\x8A\x83\x8A\x83\x41"), "リリア");
    EXPECT_EQ(cp932_to_utf8("\xB1\xBA"), "ｱｺ"); // half-width katakana are one byte each
    EXPECT_EQ(utf8_to_cp932("★"), "\x81\x9A");
    EXPECT_EQ(utf8_to_cp932("\\~"), "\\~");
}

TEST(Cp932, InvalidBytesSurviveAmongText) {
    // A lone lead byte at the end, a bad trail byte and an undefined byte, inside real text.
    std::string bytes = "A\x83\x8A\xFF\x81\x20Z\x82";
    EXPECT_EQ(utf8_to_cp932(cp932_to_utf8(bytes)), bytes);
}

TEST(Cp932, UnrepresentableTextBecomesQuestionMark) {
    EXPECT_EQ(utf8_to_cp932("a😀b"), "a?b");
    EXPECT_EQ(utf8_to_cp932("a\xC3"), "a?"); // malformed UTF-8
}

TEST(Cp932, ByteRulesCountCp932Bytes) {
    EXPECT_EQ(sjis_length("リリア・シシ"), 12u);
    EXPECT_EQ(sjis_length("ｸﾞｰｸﾞｰ"), 6u);
    EXPECT_EQ(sjis_length("Lv:12"), 5u);
    EXPECT_EQ(sjis_prefix("リリア", 4), "リリ");
    EXPECT_EQ(sjis_prefix("リリア", 10), "リリア");
    EXPECT_EQ(sjis_substr("123456ABC", 7, 30), "ABC");
    EXPECT_EQ(sjis_substr("abc", 5, 3), "");
    // A cut inside a character keeps its lead byte, which completes again on the next cut.
    std::string cut = sjis_prefix("aリ", 2);
    EXPECT_EQ(utf8_to_cp932(cut), "a\x83");
    EXPECT_EQ(sjis_prefix("aリ", 3), "aリ");
}

// Typing grows the shown text in place; every cut must read as the prefix rule gives it, for
// texts that cut two-byte characters, hold bytes that are not CP932 and letters without one.
TEST(Cp932Typist, EachCutEqualsThePrefix) {
    const std::string texts[] = {
        "",
        "abc",
        "リリア・シシ",
        "aリリア",                                 // every even cut splits a character
        "ﾍﾞｱと熊\rの\\x",                          // half-width, CR, ASCII
        cp932_to_utf8("\x83\x8A\xFF\x81\x81\x83"), // a stray lead byte and invalid bytes
        "€ΑΒ猫",                                   // no CP932 for the euro; Greek is two bytes
    };
    for (const std::string& text : texts) {
        Cp932Typist typist(text);
        EXPECT_EQ(typist.length(), sjis_length(text)) << text;
        std::string shown = "old caption";
        for (std::size_t n = 0; n <= typist.length() + 2; n += 2) {
            typist.cut(shown, n);
            ASSERT_EQ(shown, sjis_prefix(text, n)) << text << " at " << n;
        }
        for (std::size_t n : {std::size_t{1}, std::size_t{0}, typist.length()}) {
            typist.cut(shown, n); // going back, or past a change, starts again
            ASSERT_EQ(shown, sjis_prefix(text, n)) << text << " at " << n;
        }
    }
}
