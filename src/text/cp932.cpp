/*
 * Converts text between CP932 bytes and UTF-8 through lookup tables, and answers the game's
 * byte-counting questions on the encoded form. Decoding takes one character at a time through
 * decode_one; encoding reads a code point with next_utf8 and writes it with put_cp932. Both
 * directions share the one Tables object, and ASCII passes through without a lookup. A substring
 * is cut from the CP932 bytes and decoded again, so a cut may split a two-byte character.
 */
#include "text/cp932.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace verusora {
namespace {

constexpr char32_t escape_base = 0xF700;
constexpr char32_t no_char = 0xFFFFFFFF;

bool is_lead(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

struct Row {
    uint16_t bytes; // below 256: a one-byte character
    char32_t code_point;
};

// The canonical sequences of CP932, taken from iconv when the game was built.
constexpr Row code_table[] = {
#include "cp932_table.inc"
};

// Decode and encode tables, built once from the code table.
struct Tables {
    std::array<char32_t, 256> single{};                                 // one-byte characters
    std::vector<char32_t> pair = std::vector<char32_t>(65536, no_char); // lead<<8|trail
    std::vector<uint16_t> encode = std::vector<uint16_t>(0x10000, 0);   // BMP code point -> bytes
    std::vector<bool> encodable = std::vector<bool>(0x10000, false);

    Tables() {
        // Zero is itself a code point, so the zeroed array must be overwritten before a gap can be
        // told from a character.
        single.fill(no_char);
        for (const Row& r : code_table) {
            (r.bytes < 256 ? single[r.bytes] : pair[r.bytes]) = r.code_point;
            // The first sequence of a character is the one it encodes to.
            if (r.code_point < 0x10000 && !encodable[r.code_point]) {
                encodable[r.code_point] = true;
                encode[r.code_point] = r.bytes;
            }
        }
    }
};

// Built on the first call and shared by every later one; the initialisation of a function-local
// static is thread-safe.
const Tables& tables() {
    static const Tables t;
    return t;
}

void put_utf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (u >> 18));
        out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Reads one code point at i; malformed UTF-8 gives U+FFFD and advances one byte.
char32_t next_utf8(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The leading bits give the length: 110 starts two bytes, 1110 three, 11110 four. A
    // continuation byte such as 0x80 matches none of them and gets 0, which the next test treats
    // as malformed.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Drops the length bits of the first byte: for three bytes the mask is 0x7F >> 3 = 0x0F, so
    // 0xE3 contributes 3.
    char32_t u = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        u = u << 6 | (d & 0x3F);
    }
    i += len;
    return u;
}

// Appends the CP932 bytes of one code point.
void put_cp932(std::string& out, char32_t u) {
    const Tables& t = tables();
    // Escapes are tested before the table so that they become their raw byte again: U+F781 gives
    // 0x81.
    if (u >= escape_base && u <= escape_base + 0xFF) {
        out += static_cast<char>(u - escape_base);
    } else if (u < 0x10000 && t.encodable[u]) {
        uint16_t code = t.encode[u];
        if (code > 0xFF) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
    } else {
        out += '?';
    }
}

} // namespace

namespace {

// Decodes the character at byte i into out; returns its length in bytes (1 or 2).
std::size_t decode_one(std::string_view s, std::size_t i, std::string& out) {
    const Tables& t = tables();
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        out += static_cast<char>(b);
        return 1;
    }
    // A lead byte that ends the text has no trail to look up and falls through to the one-byte
    // case.
    if (is_lead(b) && i + 1 < s.size()) {
        unsigned char trail = static_cast<unsigned char>(s[i + 1]);
        char32_t u = t.pair[b << 8 | trail];
        if (u != no_char) {
            put_utf8(out, u);
            return 2;
        }
    }
    put_utf8(out, t.single[b] != no_char ? t.single[b] : escape_base + b);
    return 1;
}

} // namespace

std::string cp932_to_utf8(std::string_view s) {
    std::string out;
    // Two CP932 bytes commonly become three in UTF-8, hence the factor; it is only a first guess,
    // and the string still grows when needed.
    out.reserve(s.size() * 3 / 2);
    for (size_t i = 0; i < s.size();) i += decode_one(s, i, out);
    return out;
}

std::string utf8_to_cp932(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        put_cp932(out, next_utf8(s, i));
    }
    return out;
}

std::size_t sjis_length(std::string_view s) {
    std::size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++n;
            ++i;
            continue;
        }
        // Encoding the character is what counts it: an escape adds one byte, and so does a
        // character that turns into a question mark.
        std::string bytes;
        put_cp932(bytes, next_utf8(s, i));
        n += bytes.size();
    }
    return n;
}

std::string sjis_substr(std::string_view s, std::size_t pos, std::size_t count) {
    if (pos < 1) pos = 1;
    std::string cp = utf8_to_cp932(s);
    // Position cp.size() + 1 is already past the end: for four bytes, pos 4 gives the last one and
    // pos 5 gives an empty string. A count that is too large is clipped by substr.
    if (pos > cp.size()) return {};
    return cp932_to_utf8(std::string_view(cp).substr(pos - 1, count));
}

std::string sjis_prefix(std::string_view s, std::size_t n) {
    return sjis_substr(s, 1, n);
}

Cp932Typist::Cp932Typist(std::string_view utf8) : cp_(utf8_to_cp932(utf8)) {}

// With a single two-byte character, cut(1) shows the escape of its lead byte while done_ and
// whole_ stay 0. cut(2) then trims shown back to whole_, which removes that escape, and decodes
// the full character.
void Cp932Typist::cut(std::string& shown, std::size_t n) {
    if (n < done_ || shown.size() != shown_size_) {
        shown.clear();
        done_ = whole_ = 0;
    }
    shown.resize(whole_);
    n = std::min(n, cp_.size());
    std::string_view all = cp_;
    while (done_ < n) {
        std::size_t before = shown.size();
        std::size_t len = decode_one(all, done_, shown);
        if (done_ + len > n) {
            shown.resize(before); // a two-byte character cut after its lead byte
            break;
        }
        done_ += len;
    }
    whole_ = shown.size();
    // The view ends at n, so decode_one cannot see the trail byte and yields the lead alone. done_
    // and whole_ leave this piece out, because the next cut has to replace it.
    if (done_ < n) decode_one(all.substr(0, n), done_, shown);
    shown_size_ = shown.size();
}

} // namespace verusora
