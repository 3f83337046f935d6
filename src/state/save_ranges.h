#pragma once
// The values the game itself can write into each saved field. A save holding anything else
// was damaged or edited, and is refused rather than played: these values index tables, pace
// the messages and count the player's progress.

#include "state/state_fields.h"

#include <cstdint>
#include <optional>

namespace verusora {

struct ValueRange {
    int64_t lo, hi;
    bool holds(int64_t v) const { return lo <= v && v <= hi; }
};

// Element `index` of the saved field, `value` pointing at it; none for strings (any one line).
std::optional<ValueRange> saved_range(const StateField& f, int index, FieldRef value);

struct FieldPlace {
    const StateField* field = nullptr; // null: every saved value is in its range
    int index = 0;
};
// The first saved value outside its range.
FieldPlace first_out_of_range(GameState& s);

} // namespace verusora
