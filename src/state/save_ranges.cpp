#include "state/save_ranges.h"

#include <string_view>

namespace verusora {
namespace {

constexpr int64_t int_min = INT32_MIN, int_max = INT32_MAX;

struct Rule {
    std::string_view field;
    ValueRange range;
};

// Fields the status refresh clamps on both sides (HP, MP, spirit value, money, the
// attributes) may hold anything between two refreshes, so only the type bounds them. The rest
// keep their limits at every moment: codes and flags their values, counts are never negative.
constexpr Rule rules[] = {
    {"spirit_effect", {0, 99}},   // a record of the spirit effect texts
    {"hero_level", {1, int_max}}, // the refresh caps it at 999 after each level-up
    {"hero_exp", {0, int_max}},
    {"stars", {0, int_max}},
    {"luck", {0, int_max}},
    {"map_unlocked", {0, 1}},
    {"item_owned", {0, 1}},
    {"defence", {0, int_max}},
    {"max_defence", {0, int_max}},
    {"max_lifespan", {0, int_max}},
    {"figure_owned", {0, 2}},
    {"plant_growth", {0, int_max}},
    {"item_seen", {0, 1}},
    {"message_delay_ms", {0, 750}}, // the text-speed bar's slowest pace; battle paces are faster
    {"flee_count", {0, int_max}},
    {"death_count", {0, int_max}},
    {"bgm_on", {0, 1}},
    {"play_time", {0, 999999}},
    {"special_gauge", {0, int_max}},
    {"current_class", {0, 7}},
    {"title_flags", {0, 1}},
    {"combo", {0, int_max}},
    {"kreuz_kills", {0, 240}},
    {"quiz_solved", {0, 1}},
};

} // namespace

std::optional<ValueRange> saved_range(const StateField& f, int index, FieldRef r) {
    if (std::holds_alternative<std::string*>(r)) return std::nullopt;
    // Classes 1..99: level 0..5 (a level above 4 is the maximum), experience 0..30. Pair 0
    // carries nothing and keeps whatever the first save held.
    if (f.name == "class_table" && index >= 2) return ValueRange{0, index % 2 == 0 ? 5 : 30};
    for (const Rule& rule : rules)
        if (rule.field == f.name) return rule.range;
    if (std::holds_alternative<uint8_t*>(r)) return ValueRange{0, 255};
    return ValueRange{int_min, int_max};
}

FieldPlace first_out_of_range(GameState& s) {
    for (const StateField& f : saved_fields())
        for (int i = 0; i < f.count; ++i) {
            FieldRef r = f.at(s, i);
            std::optional<ValueRange> range = saved_range(f, i, r);
            if (!range) continue;
            int64_t v = std::holds_alternative<uint8_t*>(r) ? *std::get<uint8_t*>(r)
                                                            : *std::get<int32_t*>(r);
            if (!range->holds(v)) return {&f, i};
        }
    return {};
}

} // namespace verusora
