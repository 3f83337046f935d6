#pragma once
// Arithmetic that may leave the 32-bit range is done in 64 bits and saturated when stored,
// so a large product never wraps round into a small or negative number.

#include <cstdint>
#include <limits>

namespace verusora {

constexpr int32_t sat32(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < lo ? lo : v > hi ? hi : v);
}

// Integer division truncating toward zero, as the game's arithmetic does (int32 min / -1
// saturates instead of trapping).
constexpr int32_t div32(int64_t a, int64_t b) {
    return b == 0 ? 0 : sat32(a / b);
}

// A 32-bit field moved by an amount, saturating at the field's limits.
constexpr void add(int32_t& field, int64_t by) {
    field = sat32(int64_t{field} + by);
}
constexpr void sub(int32_t& field, int64_t by) {
    field = sat32(int64_t{field} - by);
}

// A sum of two values that may leave the 32-bit range.
constexpr int32_t sum32(int64_t a, int64_t b) {
    return sat32(a + b);
}

} // namespace verusora
