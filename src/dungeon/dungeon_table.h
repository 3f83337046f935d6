#pragma once
// The dungeons and special battles: one fixed row each, numbered 2..22.

#include "state/foe_template.h"

#include <optional>
#include <string>

namespace verusora {

struct DungeonEntry {
    int number;
    std::string name;
    int32_t length; // km
    int32_t tier;   // 0..6
    FoeTemplate boss;
    std::optional<FoeTemplate> extra; // rows 2..8, 19, 20 and 22
};

// Row n (2..22); null for any other number.
const DungeonEntry* dungeon_entry(int n);

} // namespace verusora
