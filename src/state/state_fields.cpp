/*
 * Describes the members of GameState and EnemySlot as tables of names and accessors, so that other
 * code can walk the fields or find one by name. An accessor returns a typed pointer into the
 * object it is given, so writing through it changes that object. The saved table also fixes the
 * layout of the save file, as reading, writing and range checks all follow it.
 */
#include "state/state_fields.h"

#include <tuple>
#include <vector>

namespace verusora {
namespace {

// The member's own name becomes the field's text, so renaming a member also changes what
// find_state_field and the range rules must ask for. The index is ignored, and the pointer's type
// selects the kind of FieldRef.
#define ONE(f)                                                                                     \
    StateField {                                                                                   \
#f, 1, [](GameState & s, int) -> FieldRef { return &s.f; }                                 \
    }
// The count comes from the array's type, so resizing the array changes the number of lines in a
// save. The index is not checked: callers keep it within 0..count-1.
#define MANY(f)                                                                                    \
    StateField {                                                                                   \
#f, static_cast < int>(std::tuple_size_v <decltype(GameState::f)>),                        \
            [](GameState & s, int i) -> FieldRef { return &s.f[i]; }                               \
    }

const std::vector<StateField> saved = {
    ONE(hero_name),     ONE(spirit_name),   ONE(hero_hp),          ONE(hero_mp),
    ONE(hero_max_hp),   ONE(hero_max_mp),   ONE(spirit_value),     ONE(spirit_effect),
    ONE(money),         ONE(hero_level),    ONE(hero_exp),         ONE(stars),
    ONE(lifespan),      ONE(luck),          MANY(technique_table), MANY(map_unlocked),
    MANY(item_owned),   ONE(attr_sun),      ONE(attr_water),       ONE(attr_demon),
    ONE(attr_angel),    ONE(attr_love),     ONE(attr_hate),        ONE(attr_flower),
    ONE(attr_wind),     ONE(attr_dream),    ONE(attr_curse),       ONE(attr_past),
    ONE(attr_betrayal), ONE(spare_stat_1),  ONE(spare_stat_2),     ONE(defence),
    ONE(max_defence),   ONE(max_lifespan),  MANY(figure_owned),    ONE(pet_name),
    ONE(pet_strength),  ONE(pet_wisdom),    ONE(pet_life),         ONE(pet_friendship),
    ONE(plant_growth),  MANY(item_seen),    ONE(message_delay_ms), ONE(flee_count),
    ONE(death_count),   ONE(bgm_on),        ONE(play_time),        ONE(special_gauge),
    ONE(score),         ONE(current_class), MANY(class_table),     MANY(title_flags),
    ONE(combo),         ONE(kreuz_kills),   MANY(quiz_solved),
};

// Reachable by name but not part of the save, so reading a record leaves these fields as they
// were.
const std::vector<StateField> runtime = {
    ONE(alloc_points),       ONE(extra_enemy_rate),  ONE(boss_battle),  ONE(extra_battle),
    ONE(selected_technique), ONE(hero_status),       ONE(dungeon_name), ONE(dungeon_length),
    ONE(dungeon_distance),   ONE(dungeon_number),    ONE(dungeon_tier), ONE(target_slot),
    ONE(acting_enemy),       ONE(score_flash_ticks), ONE(scroll_ticks), ONE(scroll_line),
};

#define SLOT(f)                                                                                    \
    SlotField {                                                                                    \
#f, [](EnemySlot & e) -> FieldRef { return &e.f; }                                         \
    }

const std::vector<SlotField> slot = {
    SLOT(name),   SLOT(spirit_name), SLOT(level), SLOT(hp),           SLOT(mp),     SLOT(max_hp),
    SLOT(max_mp), SLOT(attribute),   SLOT(job),   SLOT(spirit_value), SLOT(status), SLOT(stealable),
};

#undef ONE
#undef MANY
#undef SLOT

} // namespace

// The tables are filled during static initialisation and not changed afterwards, so the spans stay
// valid while the program runs. A static initialiser in another source file might run earlier and
// find them still empty.
std::span<const StateField> saved_fields() {
    return saved;
}
std::span<const StateField> runtime_fields() {
    return runtime;
}
std::span<const SlotField> slot_fields() {
    return slot;
}

// Looks for an exact name, saved fields before runtime ones, and returns null for an unknown name.
const StateField* find_state_field(std::string_view name) {
    for (const StateField& f : saved)
        if (f.name == name) return &f;
    for (const StateField& f : runtime)
        if (f.name == name) return &f;
    return nullptr;
}

// Kept apart from the state lookup because names overlap: spirit_name exists in both GameState and
// EnemySlot.
const SlotField* find_slot_field(std::string_view name) {
    for (const SlotField& f : slot)
        if (f.name == name) return &f;
    return nullptr;
}

} // namespace verusora
