#include "battle/damage.h"

#include "battle/battle_effects.h"

#include "shell/message.h"
#include "shell/status_refresh.h"
#include "state/numbers.h"

#include <algorithm>
#include <array>
#include <limits>

namespace verusora {
namespace {

std::array<int32_t*, 12> attributes(GameState& s) {
    return {&s.attr_sun,   &s.attr_water, &s.attr_demon,  &s.attr_angel,
            &s.attr_love,  &s.attr_hate,  &s.attr_flower, &s.attr_wind,
            &s.attr_dream, &s.attr_curse, &s.attr_past,   &s.attr_betrayal};
}

void add_to_all_attributes(GameState& s, int32_t n) {
    for (int32_t* a : attributes(s)) add(*a, n);
}

} // namespace

void damage_enemy(Game& g, int32_t amount) {
    GameState& s = g.state;
    int64_t bonus = std::max<int64_t>(int64_t{std::min(s.death_count, 90)} - s.combo / 3, 0);
    int64_t d = std::max<int64_t>(int64_t{amount} + bonus, 1);
    switch (s.spirit_effect) {
    case 1:
        d += s.hero_level;
        break;
    case 3:
        d -= s.hero_level;
        break;
    case 33:
        d += 2 * int64_t{s.hero_level};
        break;
    case 35:
        d -= 2 * int64_t{s.hero_level};
        break;
    default:
        break;
    }
    int32_t dealt = sat32(d);
    hit_flash(g, s.target_slot);
    if (s.target_slot >= 1 && s.target_slot <= 4) {
        EnemySlot& e = s.slot(s.target_slot);
        sub(e.hp, dealt);
    }
    status_refresh(g);
    show_message(g, std::to_string(dealt) + "ダメージ与えた");
}

void damage_hero(Game& g, int32_t amount) {
    GameState& s = g.state;
    int64_t d = int64_t{amount} + 2 * int64_t{s.dungeon_number};
    switch (s.spirit_effect) {
    case 2:
        d -= d / 5;
        break;
    case 4:
        d += d / 5;
        break;
    case 34:
        d -= d / 2;
        break;
    case 36:
        d += d / 2;
        break;
    default:
        break;
    }
    int32_t taken = sat32(std::max<int64_t>(d, 1));
    sub(s.hero_hp, taken);
    hurt_flash(g);
    status_refresh(g);
    show_message(g, std::to_string(taken) + "のダメージを受けた");
}

int random_living_enemy(Game& g) {
    for (int i = 0; i < 150; ++i) {
        int k = g.random(4) + 1;
        if (g.state.slot(k).hp >= 1) return k;
    }
    return 0;
}

namespace {

constexpr int32_t no_floor = std::numeric_limits<int32_t>::min();

// An effect that moves one number: by `sign` x (`of` div `divisor` + `plus`), then at least
// `floor`.
struct Step {
    int32_t code;
    int32_t GameState::*field;
    int32_t GameState::*of; // null: the step is `plus` alone
    int32_t divisor;
    int32_t plus;
    int sign;
    int32_t floor;
};

constexpr Step steps[] = {
    {5, &GameState::hero_hp, &GameState::hero_max_hp, 20, 0, 1, no_floor},
    {6, &GameState::hero_hp, &GameState::hero_max_hp, 20, 0, -1, 1},
    {7, &GameState::hero_mp, &GameState::hero_max_mp, 20, 1, 1, no_floor},
    {8, &GameState::hero_mp, &GameState::hero_max_mp, 20, 0, -1, 1},
    {9, &GameState::lifespan, nullptr, 1, 1, 1, no_floor},
    {10, &GameState::lifespan, nullptr, 1, 1, -1, no_floor},
    {11, &GameState::hero_exp, nullptr, 1, 2, 1, no_floor},
    {12, &GameState::hero_exp, nullptr, 1, 1, -1, 0},
    {37, &GameState::hero_hp, &GameState::hero_max_hp, 10, 0, 1, no_floor},
    {38, &GameState::hero_hp, &GameState::hero_max_hp, 10, 0, -1, 1},
    {39, &GameState::hero_mp, &GameState::hero_max_mp, 10, 0, 1, no_floor},
    {40, &GameState::hero_mp, &GameState::hero_max_mp, 10, 0, -1, 1},
    {41, &GameState::lifespan, nullptr, 1, 2, 1, no_floor},
    {42, &GameState::lifespan, nullptr, 1, 2, -1, no_floor},
    {44, &GameState::hero_exp, nullptr, 1, 2, -1, 0},
};

bool step_number(GameState& s, int32_t code) {
    for (const Step& st : steps) {
        if (st.code != code) continue;
        int64_t by = (st.of ? s.*st.of / st.divisor : 0) + int64_t{st.plus};
        int32_t& field = s.*st.field;
        add(field, st.sign * by);
        field = std::max(field, st.floor);
        return true;
    }
    return false;
}

// The money moves by a draw and a share of itself.
void money_drift(Game& g, int32_t draw, int32_t share, int sign) {
    GameState& s = g.state;
    add(s.money, sign * (int64_t{g.random(draw)} + s.money / share));
}

// The spirit grows with the level and itself, or shrinks with the level; k sets the pace.
void spirit_drift(GameState& s, int64_t k, bool up) {
    const int64_t level = s.hero_level;
    int32_t& S = s.spirit_value;
    if (up)
        add(S, (2 * level) / k + S / 70 + 1);
    else
        add(S, -((2 * level + level / 2) / k + 2));
}

} // namespace

void spirit_use_effect(Game& g) {
    GameState& s = g.state;
    if (step_number(s, s.spirit_effect)) return;
    switch (int code = s.spirit_effect) {
    case 13:
    case 14:
        money_drift(g, 5, 20, code == 13 ? 1 : -1);
        break;
    case 15:
        s.hero_hp = std::max(s.hero_hp / 10, 1);
        break;
    case 16:
        s.hero_mp = 1;
        break;
    case 17:
    case 18:
        if (g.random(6) == 0) add_to_all_attributes(s, code == 17 ? 1 : -1);
        break;
    case 19:
    case 20:
        spirit_drift(s, 30, code == 19);
        break;
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29: {
        constexpr int32_t statuses[] = {1, 4, 5, 8, 7, 6, 2, 3};
        s.hero_status = statuses[code - 22];
        break;
    }
    case 30:
        g.form.w35.show();
        break;
    case 31:
        g.form.w34.show();
        break;
    case 32:
        if (g.random(4) == 0) {
            int32_t n = s.stars / 100 + 1;
            show_message(g, "星を" + std::to_string(n) + "コ入手");
            add(s.stars, n);
        }
        break;
    case 43:
        add(s.hero_exp, g.random(2) + 3);
        break;
    case 45:
    case 46:
        money_drift(g, 10, 10, code == 45 ? 1 : -1);
        break;
    case 47:
        s.hero_status = status_none;
        break;
    case 48:
    case 49:
        if (g.random(3) == 0) add_to_all_attributes(s, code == 48 ? 1 : -1);
        break;
    case 50:
    case 51:
        spirit_drift(s, 15, code == 50);
        break;
    default:
        if (code >= 52 && code <= 63) {
            if (g.random(6) == 0) add(*attributes(s)[code - 52], 1);
        } else if (code >= 64 && code <= 68) {
            // Pairs in attribute order: the first rises by 2, its neighbour falls by 1.
            auto a = attributes(s);
            int i = 2 * (code - 64);
            add(*a[i], 2);
            add(*a[i + 1], -1);
        }
        break;
    }
}

} // namespace verusora
