/*
 * Maps the code of the hero's spirit to what it does, through one table indexed by that code.
 * Small templates, specialised by field, share, sign and floor, supply most of the behaviour, so a
 * row is mainly a choice of parameters. spirit_use_effect looks up the code held in the state and
 * runs the row's function if it has one. Rows that carry only strike or guard numbers have no
 * function and do nothing at that point.
 */
#include "battle/spirit_effects.h"

#include "shell/message.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <algorithm>
#include <limits>

namespace verusora {
namespace {

using S = GameState;
// The lowest possible value, so that taking the maximum with it changes nothing and the step has
// no lower limit.
constexpr int32_t no_floor = std::numeric_limits<int32_t>::min();

// One number moves by sign x (share div divisor + plus), then stays at `floor` or above.
template <int32_t S::*field, int32_t S::*share, int32_t divisor, int32_t plus, int sign,
          int32_t floor = no_floor>
void share_step(Game& g, int32_t /*code*/) {
    GameState& s = g.state;
    // The sign covers both the share and the fixed part. With a maximum of 300 and divisor 20 the
    // step is 15. For mp_up the fixed 1 guarantees a gain even when a maximum below 20 makes the
    // share 0.
    add(s.*field, sign * (s.*share / divisor + int64_t{plus}));
    // The floor is applied after the step: hp_down takes 10 HP to -5 and then back up to 1, so
    // this drain cannot kill.
    s.*field = std::max(s.*field, floor);
}

// One number moves by `by`, then stays at `floor` or above.
template <int32_t S::*field, int32_t by, int32_t floor = no_floor>
void plain_step(Game& g, int32_t /*code*/) {
    add(g.state.*field, by);
    // For exp_down the floor of 0 turns a would-be -1 into 0. The lifespan rows pass no floor.
    g.state.*field = std::max(g.state.*field, floor);
}

// The money moves by a draw and a share of itself.
template <int32_t draw, int32_t share, int sign> void money_drift(Game& g, int32_t /*code*/) {
    GameState& s = g.state;
    // Money of 1000 with draw 5 and share 20 moves by 50 to 54. The draw is added before the sign
    // is applied, so it deepens a loss as much as it raises a gain.
    add(s.money, sign * (int64_t{g.random(draw)} + s.money / share));
}

// The spirit grows with the level and itself, or shrinks with the level; k sets the pace.
template <int64_t k, bool up> void spirit_drift(Game& g, int32_t /*code*/) {
    GameState& s = g.state;
    const int64_t level = s.hero_level;
    if (up)
        add(s.spirit_value, (2 * level) / k + s.spirit_value / 70 + 1);
    else
        add(s.spirit_value, -((2 * level + level / 2) / k + 2));
}

// With chance 1 in `odds`, every attribute moves by `by`.
template <int32_t odds, int32_t by> void all_attributes(Game& g, int32_t /*code*/) {
    // One draw decides for the whole set: either all attributes move or none does.
    if (g.random(odds) != 0) return;
    for (auto a : attribute_fields) add(g.state.*a, by);
}

// With chance 1 in 6, attribute `index` (in attribute order) moves by 1.
template <int index> void one_attribute(Game& g, int32_t /*code*/) {
    // The index is a position in attribute_fields, so reordering that list would change which
    // attribute rows 52 to 63 raise.
    if (g.random(6) == 0) add(g.state.*attribute_fields[index], 1);
}

// Attribute `index` rises by 2 and its neighbour falls by 1.
template <int index> void attribute_pair(Game& g, int32_t /*code*/) {
    add(g.state.*attribute_fields[index], 2);
    // The neighbour is the next entry, so index must not be the last one. The table uses even
    // indexes, which keeps the pairs from overlapping.
    add(g.state.*attribute_fields[index + 1], -1);
}

template <int32_t status> void hero_status_to(Game& g, int32_t /*code*/) {
    // Overwrites whatever status the hero has. Row 47 uses this with status_none as its cure.
    g.state.hero_status = status;
}

void hp_to_a_tenth(Game& g, int32_t /*code*/) {
    // 95 HP becomes 9, while anything under 10 would round to 0 and is lifted to 1.
    g.state.hero_hp = std::max(g.state.hero_hp / 10, 1);
}

void mp_to_one(Game& g, int32_t /*code*/) {
    g.state.hero_mp = 1;
}

void show_soldin_dekopin(Game& g, int32_t /*code*/) {
    g.form.soldin_dekopin_button.show();
}

void show_binta_kingdom(Game& g, int32_t /*code*/) {
    g.form.binta_kingdom_button.show();
}

void find_stars(Game& g, int32_t /*code*/) {
    GameState& s = g.state;
    if (g.random(4) != 0) return;
    // The find grows with the stock: 250 stars bring 3 and an empty stock brings 1. It is fixed
    // before the addition, so the message and the gain agree.
    int32_t n = s.stars / 100 + 1;
    show_message(g, "星を" + std::to_string(n) + "コ入手");
    add(s.stars, n);
}

void experience_draw(Game& g, int32_t /*code*/) {
    // Gives 3 or 4 points.
    add(g.state.hero_exp, g.random(2) + 3);
}

// Short names for the member pointers used as template arguments in the table. They must be
// constant expressions to serve there.
constexpr auto hp = &S::hero_hp, max_hp = &S::hero_max_hp, mp = &S::hero_mp,
               max_mp = &S::hero_max_mp, life = &S::lifespan, exp = &S::hero_exp;

// A row's position is its code, so a new effect goes at the end with the next number. Rows with a
// function name it in third place, and those with only numbers use designated initialisers. As a
// sample, row 6 lowers HP by a twentieth of the maximum and stops at 1.
constexpr SpiritEffect rows[] = {
    {spirit_code::none, "none"},
    {.code = 1, .name = "strike_up", .strike = 1},
    {.code = 2, .name = "guard_fifth", .guard_divisor = 5, .guard_sign = -1},
    {.code = 3, .name = "strike_down", .strike = -1},
    {.code = 4, .name = "exposed_fifth", .guard_divisor = 5, .guard_sign = 1},
    {5, "hp_up", share_step<hp, max_hp, 20, 0, 1>},
    {6, "hp_down", share_step<hp, max_hp, 20, 0, -1, 1>},
    {7, "mp_up", share_step<mp, max_mp, 20, 1, 1>},
    {8, "mp_down", share_step<mp, max_mp, 20, 0, -1, 1>},
    {9, "life_up", plain_step<life, 1>},
    {10, "life_down", plain_step<life, -1>},
    {11, "exp_up", plain_step<exp, 2>},
    {12, "exp_down", plain_step<exp, -1, 0>},
    {13, "money_up", money_drift<5, 20, 1>},
    {14, "money_down", money_drift<5, 20, -1>},
    {15, "hp_to_a_tenth", hp_to_a_tenth},
    {16, "mp_to_one", mp_to_one},
    {17, "attributes_up", all_attributes<6, 1>},
    {18, "attributes_down", all_attributes<6, -1>},
    {19, "spirit_up", spirit_drift<30, true>},
    {20, "spirit_down", spirit_drift<30, false>},
    {spirit_code::no_flight, "no_flight"},
    {22, "sleep", hero_status_to<status_sleep>},
    {23, "healing", hero_status_to<status_healing>},
    {24, "berserk", hero_status_to<status_berserk>},
    {25, "confusion", hero_status_to<status_confusion>},
    {26, "magic_sealed", hero_status_to<status_magic_sealed>},
    {27, "attack_sealed", hero_status_to<status_attack_sealed>},
    {28, "poison", hero_status_to<status_poison>},
    {29, "stone", hero_status_to<status_stone>},
    {30, "soldin_dekopin", show_soldin_dekopin},
    {31, "binta_kingdom", show_binta_kingdom},
    {32, "stars", find_stars},
    {.code = spirit_code::strike_up_twice, .name = "strike_up_twice", .strike = 2},
    {.code = 34, .name = "guard_half", .guard_divisor = 2, .guard_sign = -1},
    {.code = 35, .name = "strike_down_twice", .strike = -2},
    {.code = 36, .name = "exposed_half", .guard_divisor = 2, .guard_sign = 1},
    {37, "hp_up_more", share_step<hp, max_hp, 10, 0, 1>},
    {38, "hp_down_more", share_step<hp, max_hp, 10, 0, -1, 1>},
    {39, "mp_up_more", share_step<mp, max_mp, 10, 0, 1>},
    {40, "mp_down_more", share_step<mp, max_mp, 10, 0, -1, 1>},
    {41, "life_up_more", plain_step<life, 2>},
    {42, "life_down_more", plain_step<life, -2>},
    {43, "exp_draw", experience_draw},
    {44, "exp_down_more", plain_step<exp, -2, 0>},
    {45, "money_up_more", money_drift<10, 10, 1>},
    {46, "money_down_more", money_drift<10, 10, -1>},
    {47, "status_cured", hero_status_to<status_none>},
    {48, "attributes_up_often", all_attributes<3, 1>},
    {49, "attributes_down_often", all_attributes<3, -1>},
    {spirit_code::spirit_up_more, "spirit_up_more", spirit_drift<15, true>},
    {51, "spirit_down_more", spirit_drift<15, false>},
    {52, "sun", one_attribute<0>},
    {53, "water", one_attribute<1>},
    {54, "demon", one_attribute<2>},
    {spirit_code::angel, "angel", one_attribute<3>},
    {56, "love", one_attribute<4>},
    {57, "hate", one_attribute<5>},
    {58, "flower", one_attribute<6>},
    {59, "wind", one_attribute<7>},
    {60, "dream", one_attribute<8>},
    {61, "curse", one_attribute<9>},
    {62, "past", one_attribute<10>},
    {63, "betrayal", one_attribute<11>},
    {64, "sun_over_water", attribute_pair<0>},
    {65, "demon_over_angel", attribute_pair<2>},
    {66, "love_over_hate", attribute_pair<4>},
    {67, "flower_over_wind", attribute_pair<6>},
    {68, "dream_over_curse", attribute_pair<8>},
};

// Each row sits at its own code, so a code finds its row at once.
constexpr bool rows_at_their_codes() {
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i)
        if (rows[i].code != i) return false;
    return true;
}
// A row that is moved, dropped or given the wrong code stops the build here, before
// find_spirit_effect could return the wrong one.
static_assert(rows_at_their_codes());

} // namespace

std::span<const SpiritEffect> spirit_effects() {
    return rows;
}

const SpiritEffect* find_spirit_effect(int32_t code) {
    // Both ends are checked before indexing, so a code outside the table gives null, which callers
    // must test for.
    if (code < 0 || code >= static_cast<int32_t>(std::size(rows))) return nullptr;
    return &rows[code];
}

void spirit_use_effect(Game& g) {
    const SpiritEffect* e = find_spirit_effect(g.state.spirit_effect);
    // Two things can be absent: the row, for an unknown code, and the function, for rows such as
    // none or no_flight. Either way nothing happens.
    if (e && e->at_use) e->at_use(g, e->code);
}

} // namespace verusora
