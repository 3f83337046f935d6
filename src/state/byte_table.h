#pragma once
// The game state's byte tables (items, techniques, maps, flags): a std::array whose equality
// is one memcmp, or eight bytes at a time in WebAssembly. The status refresh compares the whole
// state with its last start every 10 ms, and a byte-by-byte loop over the ~3 KB of tables
// (libc++'s std::equal, and the WebAssembly libc's memcmp) made that most of an idle game's
// time there.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>

namespace verusora {

// Equal bytes, read in blocks of 32 with one branch each, the rest byte by byte.
inline bool same_bytes_by_words(const uint8_t* a, const uint8_t* b, std::size_t n) {
    for (; n >= 32; n -= 32, a += 32, b += 32) {
        uint64_t x[4], y[4];
        std::memcpy(x, a, sizeof x);
        std::memcpy(y, b, sizeof y);
        if (((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2]) | (x[3] ^ y[3])) != 0) return false;
    }
    for (; n > 0; --n)
        if (*a++ != *b++) return false;
    return true;
}

inline bool same_bytes(const uint8_t* a, const uint8_t* b, std::size_t n) {
#ifdef __wasm__
    return same_bytes_by_words(a, b, n);
#else
    return std::memcmp(a, b, n) == 0; // the native libc's is vectorised
#endif
}

template <std::size_t N> struct ByteTable : std::array<uint8_t, N> {
    friend bool operator==(const ByteTable& a, const ByteTable& b) {
        return same_bytes(a.data(), b.data(), N);
    }
};

} // namespace verusora

template <std::size_t N>
struct std::tuple_size<verusora::ByteTable<N>> : std::integral_constant<std::size_t, N> {};
