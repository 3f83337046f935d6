/*
 * Checks the line reader and writer that the data files pass through. The reader takes CP932 bytes
 * and a file name, hands out integers and strings in turn, and throws file_error with the name and
 * line when a number is malformed. The writer turns UTF-8 back into CP932 with CR LF ends.
 */
#include "state/file_error.h"
#include "state/text_file.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

struct IntCase {
    const char* text;
    int32_t value;
};

} // namespace

// Blank space and empty lines before the number are skipped, and the token ends at the next blank.
// Input with no token left gives 0, not an error.
TEST(TextReader, IntegerTokenRules) {
    const IntCase cases[] = {
        {"12\r\n", 12},
        {"   12 abc\r\n", 12},
        {"\t-7\tx\r\n", -7},
        {"\r\n\r\n  5\r\n", 5},
        {"+3\r\n", 3},
        {"2147483647\r\n", 2147483647},
        {"-2147483648\r\n", INT32_MIN},
        {"", 0},
        {"\r\n\r\n", 0},
    };
    for (const IntCase& c : cases) {
        TextReader in(c.text, "t");
        EXPECT_EQ(in.read_int(), c.value) << c.text;
    }
}

TEST(TextReader, RejectsWhatIsNotAnInteger) {
    // The whole token must be a number that fits 32 bits: 2147483648 is one too many.
    for (const char* text :
         {"12abc\r\n", "abc\r\n", "-\r\n", "+-1\r\n", "2147483648\r\n", "1.5\r\n", "0x10\r\n"}) {
        TextReader in(text, "t");
        EXPECT_THROW(in.read_int(), file_error) << text;
    }
}

TEST(TextReader, IntegerSkipsTheRestOfItsLine) {
    TextReader in("7 and more\r\nnext line\r\n", "t");
    EXPECT_EQ(in.read_int(), 7);
    EXPECT_EQ(in.read_string(), "next line");
}

TEST(TextReader, StringsAreWholeLinesAndEmptyPastTheEnd) {
    // LF alone ends a line, a CR alone does not, and the last line needs no end.
    TextReader in("\x83\x8A\r\n  spaced  \r\nbare\rcr\r\nunix\nlast", "t");
    EXPECT_EQ(in.read_string(), "リ");
    EXPECT_EQ(in.read_string(), "  spaced  ");
    EXPECT_EQ(in.read_string(), "bare\rcr");
    EXPECT_EQ(in.read_string(), "unix");
    EXPECT_EQ(in.read_string(), "last");
    EXPECT_EQ(in.read_string(), "");
    EXPECT_EQ(in.read_int(), 0);
}

TEST(TextReader, ErrorNamesTheFileAndLine) {
    TextReader in("1\r\n2\r\nbad\r\n", "item.dat");
    in.read_int();
    in.read_int();
    try {
        in.read_int();
        FAIL();
    } catch (const file_error& e) {
        EXPECT_NE(std::string(e.what()).find("item.dat の 3 行目"), std::string::npos) << e.what();
    }
}

TEST(TextWriter, WritesCp932WithCrLf) {
    TextWriter out;
    out.write_line("リ");
    out.write_int(-5);
    EXPECT_EQ(out.bytes(), "\x83\x8A\r\n-5\r\n");
}

// A NUL would end the error box's text: control bytes of the token are spelt out.
TEST(TextReader, ErrorShowsTheWholeTokenWithControlBytesSpelt) {
    // The length 6 is needed: without it the string would stop at the NUL and hold only "1".
    TextReader in(std::string("1\0x9\r\n", 6), "item.dat");
    try {
        in.read_int();
        FAIL();
    } catch (const file_error& e) {
        std::string text = e.what();
        EXPECT_EQ(text.find('\0'), std::string::npos);
        EXPECT_NE(text.find("「1\\x00x9」"), std::string::npos) << text;
    }
}
