#pragma once
// CP932 (Shift-JIS) <-> UTF-8, lossless in both directions.
//
// Bytes that are not valid CP932, and the few CP932 sequences that are duplicates of another
// sequence, decode to private-use code points U+F700 + byte, one per byte, and encode back to
// the same bytes. A hand-edited file therefore survives a load and a save unchanged.

#include <cstddef>
#include <string>
#include <string_view>

namespace verusora {

std::string cp932_to_utf8(std::string_view cp932);
std::string utf8_to_cp932(std::string_view utf8);

// Byte rules of the game, counted in CP932 bytes of a UTF-8 string.
std::size_t sjis_length(std::string_view utf8);
// The first n CP932 bytes. A cut inside a two-byte character keeps its lead byte as an escape.
std::string sjis_prefix(std::string_view utf8, std::size_t n);
// Bytes pos..pos+count-1, pos 1-based; positions past the end give fewer bytes.
std::string sjis_substr(std::string_view utf8, std::size_t pos, std::size_t count);

// Types a text out a few CP932 bytes at a time in linear time: the text is encoded once, and
// each cut adds only the bytes that are new since the one before.
class Cp932Typist {
  public:
    explicit Cp932Typist(std::string_view utf8);
    std::size_t length() const { return cp_.size(); } // in CP932 bytes

    // Makes `shown` equal sjis_prefix(text, n). Cheap when `shown` still holds the previous
    // cut and n has not shrunk; anything else starts again from the empty prefix.
    void cut(std::string& shown, std::size_t n);

  private:
    std::string cp_;
    std::size_t done_ = 0;       // CP932 bytes of the whole characters shown
    std::size_t whole_ = 0;      // their UTF-8 size in `shown`
    std::size_t shown_size_ = 0; // size of `shown` after the last cut
};

} // namespace verusora
