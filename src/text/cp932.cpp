/*
 * Converts text between CP932 and UTF-8 and measures or cuts UTF-8 strings by their CP932 bytes.
 * Lookup tables filled from iconv on first use serve both directions: decode_one turns bytes into
 * characters, put_cp932 turns characters back into bytes. Bytes without a canonical character
 * travel as escapes, which is what lets a string be cut in the middle of a character and still
 * give back the same bytes. The typist applies the same decoding step by step to a growing prefix.
 */
#include "text/cp932.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iconv.h>
#include <stdexcept>
#include <vector>

namespace verusora {
namespace {

// Byte b becomes 0xF700 + b, so the escapes end at U+F7FF and each takes three bytes in UTF-8.
constexpr char32_t escape_base = 0xF700;
constexpr char32_t no_char = 0xFFFFFFFF;

bool is_lead(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Decode and encode tables, built once from the system's iconv CP932 converter.
struct Tables {
    std::array<char32_t, 256> single{};                                 // one-byte characters
    std::vector<char32_t> pair = std::vector<char32_t>(65536, no_char); // lead<<8|trail
    std::vector<uint16_t> encode = std::vector<uint16_t>(0x10000, 0);   // BMP code point -> bytes
    std::vector<bool> encodable = std::vector<bool>(0x10000, false);

    // Tries each one-byte and two-byte sequence and keeps those that encode back to the same
    // bytes. The rest stay no_char, which makes decode_one escape them.
    Tables() {
        iconv_t to_u = iconv_open("UTF-32LE", "CP932");
        iconv_t to_s = iconv_open("CP932", "UTF-32LE");
        if (to_u == reinterpret_cast<iconv_t>(-1) || to_s == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("CP932 converter is not available");
        for (int b = 0; b < 256; ++b) {
            single[b] = no_char;
            // Lead bytes keep no_char here, so one without a valid trail byte is decoded as an
            // escape.
            if (is_lead(static_cast<unsigned char>(b))) continue;
            char in[1] = {static_cast<char>(b)};
            char32_t u = decode(to_u, in, 1);
            if (u != no_char && encode_bytes(to_s, u) == std::string(in, 1)) {
                single[b] = u;
                set_encoding(u, static_cast<uint16_t>(b));
            }
        }
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!is_lead(static_cast<unsigned char>(lead))) continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                char32_t u = decode(to_u, in, 2);
                // Only canonical sequences decode to a character; duplicates stay as bytes.
                if (u == no_char || encode_bytes(to_s, u) != std::string(in, 2)) continue;
                uint16_t code = static_cast<uint16_t>(lead << 8 | trail);
                pair[code] = u;
                set_encoding(u, code);
            }
        }
        iconv_close(to_u);
        iconv_close(to_s);
    }

    void set_encoding(char32_t u, uint16_t code) {
        // Characters beyond U+FFFF have no place in the encode table; put_cp932 writes "?" for
        // them.
        if (u < 0x10000 && !encodable[u]) {
            encodable[u] = true;
            encode[u] = code;
        }
    }

    static char32_t decode(iconv_t cd, char* in, size_t n) {
        // Returns the converter to its initial state, so that a failed earlier sequence cannot
        // affect this one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char32_t out[2];
        char* op = reinterpret_cast<char*>(out);
        size_t ol = sizeof out;
        size_t il = n;
        // The output has room for two code points but must have used exactly four bytes: a
        // sequence that gives none or two counts as no character.
        if (iconv(cd, &in, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0 ||
            ol != sizeof out - 4)
            return no_char;
        return out[0];
    }

    static std::string encode_bytes(iconv_t cd, char32_t u) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char32_t in[1] = {u};
        char* ip = reinterpret_cast<char*>(in);
        size_t il = 4;
        char out[8];
        char* op = out;
        size_t ol = sizeof out;
        // An empty result never equals the one or two bytes it is compared with, so a failed
        // conversion also fails the round trip.
        if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || il != 0) return {};
        return std::string(out, sizeof out - ol);
    }
};

// If the constructor throws because a converter is missing, the static stays uninitialised and the
// next call tries again.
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
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. E3 81 82 gives 3, then 1, then 2, which join to U+3042.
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
    // Escapes are tested before the table, so they give back their raw byte whatever the converter
    // does with that code point.
    if (u >= escape_base && u <= escape_base + 0xFF) {
        out += static_cast<char>(u - escape_base);
    } else if (u < 0x10000 && t.encodable[u]) {
        uint16_t code = t.encode[u];
        // Two-byte codes go out lead byte first: 0x82A0 becomes 82 A0.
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
    if (is_lead(b) && i + 1 < s.size()) {
        unsigned char trail = static_cast<unsigned char>(s[i + 1]);
        // Trails outside the filled range find no_char too. For 82 20 only the lead is consumed,
        // as U+F782, and the 20 is decoded next as a space.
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
    // Two CP932 bytes often become three in UTF-8; the string still grows if that is too little.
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

// Gives the size utf8_to_cp932 would produce, without building the whole string: "あa" counts 3.
std::size_t sjis_length(std::string_view s) {
    std::size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++n;
            ++i;
            continue;
        }
        std::string bytes;
        put_cp932(bytes, next_utf8(s, i));
        n += bytes.size();
    }
    return n;
}

std::string sjis_substr(std::string_view s, std::size_t pos, std::size_t count) {
    // Position 0 counts as 1, which also keeps pos - 1 below from wrapping around.
    if (pos < 1) pos = 1;
    std::string cp = utf8_to_cp932(s);
    if (pos > cp.size()) return {};
    return cp932_to_utf8(std::string_view(cp).substr(pos - 1, count));
}

std::string sjis_prefix(std::string_view s, std::size_t n) {
    return sjis_substr(s, 1, n);
}

Cp932Typist::Cp932Typist(std::string_view utf8) : cp_(utf8_to_cp932(utf8)) {}

void Cp932Typist::cut(std::string& shown, std::size_t n) {
    // Only the size of shown is compared, so the caller must not alter its text between cuts. A
    // smaller n needs no restart while it still covers the whole characters already shown.
    if (n < done_ || shown.size() != shown_size_) {
        shown.clear();
        done_ = whole_ = 0;
    }
    // Drops the escape a previous cut may have left for half a character. For "あ", cut 1 shows
    // U+F782 with whole_ at 0; cut 2 removes it and appends the full character.
    shown.resize(whole_);
    n = std::min(n, cp_.size());
    std::string_view all = cp_;
    while (done_ < n) {
        std::size_t before = shown.size();
        // Decodes from the full text, not from the first n bytes, so a character crossing the cut
        // shows its real length.
        std::size_t len = decode_one(all, done_, shown);
        if (done_ + len > n) {
            shown.resize(before); // a two-byte character cut after its lead byte
            break;
        }
        done_ += len;
    }
    whole_ = shown.size();
    // At most one byte is left here, a lead byte. The view ends at n and hides its trail, so
    // decode_one writes the escape, just as sjis_prefix does.
    if (done_ < n) decode_one(all.substr(0, n), done_, shown);
    shown_size_ = shown.size();
}

} // namespace verusora
