#pragma once
// The fields of GameState by name: the saved ones in save order, and the run-time ones.
// The save file, the state tests and the scenario driver all walk these lists.

#include "state/field_ref.h"
#include "state/game_state.h"

#include <span>
#include <string_view>

namespace verusora {

struct StateField {
    std::string_view name;
    int count; // elements of an array; 1 for a single value
    FieldRef (*at)(GameState&, int index);
};

struct SlotField {
    std::string_view name;
    FieldRef (*at)(EnemySlot&);
};

std::span<const StateField> saved_fields();
std::span<const StateField> runtime_fields();
std::span<const SlotField> slot_fields();

// Looks in both lists.
const StateField* find_state_field(std::string_view name);
const SlotField* find_slot_field(std::string_view name);

} // namespace verusora
