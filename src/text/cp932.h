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

} // namespace verusora
