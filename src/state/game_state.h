/*
 * Defines the plain record that the rules change and the displays read. Its members hold values
 * rather than pointers to shared data, so copying a GameState gives an independent snapshot. The
 * status refresh relies on this: it keeps such a copy and compares it with the live state to see
 * whether anything has changed.
 */
#pragma once
// The one game state record: the saved fields in save order, then the run-time fields.

#include "state/byte_table.h"
#include "state/foe_template.h"

#include <array>
#include <cstdint>
#include <string>

namespace verusora {

// Status codes shared by the hero and the enemy slots.
enum status_code : int32_t {
    // The enum is unscoped with a fixed int32_t base, so its values go straight into the int32_t
    // status fields.
    status_none = 0,
    status_sleep = 1,
    status_poison = 2,
    status_stone = 3,
    status_healing = 4,
    status_berserk = 5,
    status_attack_sealed = 6,
    status_magic_sealed = 7,
    status_confusion = 8,
    status_dead = 9,
    status_reflection = 10,
};

struct EnemySlot {
    std::string name; // empty: the slot is empty
    std::string spirit_name;
    int32_t level = 0;
    int32_t hp = 0;
    int32_t mp = 0;
    int32_t max_hp = 0;
    int32_t max_mp = 0;
    int32_t attribute = 0;
    int32_t job = 0;
    int32_t spirit_value = 0;
    // A fresh slot is both nameless and dead.
    int32_t status = status_dead;
    uint8_t stealable = 0;

    // GameState's own comparison needs this one; without it the defaulted operator there would be
    // deleted.
    bool operator==(const EnemySlot&) const = default;
};

// Sizes both item_owned and item_seen, so valid item numbers run from 0 to 1280.
constexpr int item_count = 1281;
constexpr int technique_count = 100;
constexpr int class_count = 100;

struct GameState {
    // Saved, in save order.
    std::string hero_name;
    std::string spirit_name;
    int32_t hero_hp = 0;
    int32_t hero_mp = 0;
    int32_t hero_max_hp = 0;
    int32_t hero_max_mp = 0;
    // normalise_state keeps this between 1 and 2000000000.
    int32_t spirit_value = 0;
    int32_t spirit_effect = 0;
    int32_t money = 0;
    int32_t hero_level = 0;
    int32_t hero_exp = 0;
    int32_t stars = 0;
    int32_t lifespan = 0;
    int32_t luck = 0;
    ByteTable<technique_count * 2> technique_table{}; // [2t] level, [2t+1] practice
    ByteTable<100> map_unlocked{};
    ByteTable<item_count> item_owned{};
    int32_t attr_sun = 0;
    int32_t attr_water = 0;
    int32_t attr_demon = 0;
    int32_t attr_angel = 0;
    int32_t attr_love = 0;
    int32_t attr_hate = 0;
    int32_t attr_flower = 0;
    int32_t attr_wind = 0;
    int32_t attr_dream = 0;
    int32_t attr_curse = 0;
    int32_t attr_past = 0;
    int32_t attr_betrayal = 0;
    int32_t spare_stat_1 = 0;
    int32_t spare_stat_2 = 0;
    int32_t defence = 0;
    int32_t max_defence = 0;
    int32_t max_lifespan = 0;
    ByteTable<100> figure_owned{};
    std::string pet_name;
    int32_t pet_strength = 0;
    int32_t pet_wisdom = 0;
    int32_t pet_life = 0;
    int32_t pet_friendship = 0;
    // Stops at 40 in normalise_state.
    int32_t plant_growth = 0;
    ByteTable<item_count> item_seen{};
    int32_t message_delay_ms = 0;
    int32_t flee_count = 0;
    int32_t death_count = 0;
    uint8_t bgm_on = 0;
    int32_t play_time = 0;
    int32_t special_gauge = 0;
    int32_t score = 0;
    uint8_t current_class = 0;
    ByteTable<class_count * 2> class_table{}; // [2c] level, [2c+1] experience
    ByteTable<10> title_flags{};
    int32_t combo = 0;
    int32_t kreuz_kills = 0;
    ByteTable<100> quiz_solved{};

    // Run-time, never saved.
    int32_t alloc_points = 5;
    int32_t extra_enemy_rate = 30;
    uint8_t boss_battle = 0;
    uint8_t extra_battle = 0;
    uint8_t selected_technique = 0;
    int32_t hero_status = status_none;
    // Slot numbers index the array directly, with no shift by one.
    std::array<EnemySlot, 5> enemy_slots{}; // slots 1..4; [0] is unused
    std::string dungeon_name;
    int32_t dungeon_length = 0;
    // The readout shows dungeon_length minus this as the distance left.
    int32_t dungeon_distance = 0;
    int32_t dungeon_number = 0;
    int32_t dungeon_tier = 0;
    FoeTemplate dungeon_boss;
    FoeTemplate dungeon_extra;
    int32_t target_slot = 0;
    int32_t acting_enemy = 0;
    int32_t score_flash_ticks = 0;
    int32_t scroll_ticks = 0;
    int32_t scroll_line = 0;

    // Technique 7 has its level in byte 14 and its practice in byte 15. These accessors return
    // references, so callers can write through them; the index is not checked and must be below
    // technique_count. The values are single bytes and wrap from 255 to 0.
    uint8_t& technique_level(int t) { return technique_table[2 * t]; }
    uint8_t& technique_practice(int t) { return technique_table[2 * t + 1]; }
    uint8_t& class_level(int c) { return class_table[2 * c]; }
    uint8_t& class_exp(int c) { return class_table[2 * c + 1]; }
    EnemySlot& slot(int k) { return enemy_slots[k]; }

    // Compares every member, run-time fields included, so a new field takes part in the refresh's
    // change check by itself. A counter that moves on each tick therefore makes each refresh run
    // in full.
    bool operator==(const GameState&) const = default;
};

} // namespace verusora
