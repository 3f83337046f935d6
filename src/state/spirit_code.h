#pragma once
// The spirit effect codes the rules set or test by name (what each code does: the table of
// battle/spirit_effects.cpp, whose rows for these take the same names).

#include <cstdint>

namespace verusora::spirit_code {

inline constexpr int32_t none = 0;
inline constexpr int32_t no_flight = 21;       // the hero cannot flee
inline constexpr int32_t strike_up_twice = 33; // the pipe's
inline constexpr int32_t spirit_up_more = 50;  // a dead child's soul
inline constexpr int32_t angel = 55;           // a new game's snake child

} // namespace verusora::spirit_code
