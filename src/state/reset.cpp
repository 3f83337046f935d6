/*
 * Puts a game state back to its starting values in place, so a field not assigned here survives.
 * The full reset runs the parameter reset first, then clears whole tables before setting the few
 * entries that start non-zero.
 */
#include "state/reset.h"

#include "state/ids.h"
#include "state/spirit_code.h"

#include <algorithm>

namespace verusora {

void reset_parameters(GameState& s) {
    // Only the maxima change: a current HP of 200 stays above 60 until the caller refills it.
    s.hero_max_hp = 60;
    s.hero_max_mp = 5;
    s.luck = 0;
    for (auto a : attribute_fields) s.*a = 0;
    for (int32_t* a : {&s.spare_stat_1, &s.spare_stat_2, &s.defence}) *a = 0;
}

void reset_game(GameState& s, Random& random) {
    reset_parameters(s);
    s.kreuz_kills = 0;
    s.lifespan = 130;
    s.hero_level = 1;
    s.alloc_points = 5;
    s.extra_enemy_rate = 30;
    s.spirit_effect = spirit_code::angel;
    s.spirit_value = 15;
    s.spirit_name = "ヘビの子";

    s.technique_level(technique::dekopin) = 1;
    s.technique_practice(technique::dekopin) = 0;
    for (int t = technique::dekopin + 1; t < technique_count; ++t) {
        s.technique_level(t) = 0;
        s.technique_practice(t) = 0;
    }

    s.map_unlocked.fill(0);
    // Clears item 300 too, so has_pet turns false.
    s.item_owned.fill(0);
    s.item_seen.fill(0);
    s.figure_owned.fill(0);
    s.quiz_solved.fill(0);
    s.title_flags.fill(0);

    s.stars = 0;
    s.max_defence = 999;
    s.max_lifespan = 150;
    s.hero_exp = 0;
    // Uses one draw, 0..99, or the next forced value.
    s.money = random(100);
    s.pet_name.clear();
    s.pet_friendship = 1;
    s.plant_growth = 0;
    s.play_time = 0;
    s.bgm_on = 0;
    s.score = 0;
    s.combo = 0;
    s.special_gauge = 0;
    s.message_delay_ms = 600;
    s.flee_count = 0;
    s.death_count = 0;

    // Must follow the loop above, which zeroes these levels.
    s.technique_level(technique::binta_kingdom) = 10;
    s.technique_level(technique::soldin_dekopin) = 10;

    // Elements 0 and 1 are pair 0; class 1 starts at 2.
    std::fill(s.class_table.begin() + 2, s.class_table.end(), 0);
    s.current_class = 0;

    s.hero_name = "リリア・シシ";
    s.item_owned[230] = 1;
}

} // namespace verusora
