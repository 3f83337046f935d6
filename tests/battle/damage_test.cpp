/*
 * Checks the arithmetic of damage in both directions, the choice of a random enemy, the flash of a
 * hit and the effects a spirit has when used. The cases are tables of inputs and expected numbers,
 * and each case sets again the state it depends on. The order of bonus, spirit adjustment and
 * lower bound differs between enemy and hero, and several rows exist only to show that order.
 * Where chance is involved the draws are forced, and the count left over confirms how many were
 * used.
 */
#include "battle_fixture.h"

#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "battle/spirit_effects.h"

using namespace verusora;

namespace {

using Damage = test::BattleFixture;

// With 120 deaths and a combo of 30 the bonus is 90 - 10 = 80, so 5 becomes 85; with 3 deaths it
// would be -7 and counts as 0. Effects 1 and 3 add or take the hero's level, 33 and 35 twice the
// level: at level 7, 10 becomes 17, 24 or -4.
struct EnemyCase {
    int32_t amount, deaths, combo, effect, level;
    int32_t expected; // what the message shows and the enemy loses
};

TEST_F(Damage, EnemyDamageBonusLowerBoundThenSpiritAdjustment) {
    const EnemyCase cases[] = {
        {5, 0, 0, 0, 1, 5},    {5, 120, 30, 0, 1, 85}, // bonus min(120, 90) - 30 div 3
        {5, 3, 30, 0, 1, 5},                           // a negative bonus counts as 0
        {-40, 0, 0, 0, 1, 1},                          // lower bound
        {1, 0, 0, 3, 12, -11},                         // the adjustment comes after the bound
        {10, 0, 0, 1, 7, 17},  {10, 0, 0, 33, 7, 24},
        {10, 0, 0, 35, 7, -4}, {2147483000, 90, 0, 33, 999, 2147483647}, // saturates, never wraps
    };
    for (const EnemyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " effect " + std::to_string(c.effect));
        EnemySlot& e = enemy(1, 500);
        // Negative damage heals, as the -11 that takes 500 to 511, so the maximum is set far out
        // of the way.
        e.max_hp = 2000000000;
        s().target_slot = 1;
        s().death_count = c.deaths;
        s().combo = c.combo;
        s().spirit_effect = c.effect;
        s().hero_level = c.level;
        damage_enemy(g(), c.amount);
        EXPECT_EQ(e.hp,
                  static_cast<int32_t>(std::max<int64_t>(500 - int64_t{c.expected}, INT32_MIN)));
        EXPECT_EQ(platform.messages.back(), std::to_string(c.expected) + "ダメージ与えた");
    }
}

// Each dungeon number adds 2 before the spirit acts: 10 in dungeon 5 is 20, and effect 36 raises
// that to 30. The lower bound comes last here, so -20 in dungeon 3 is -14 and hits for 1, whereas
// damage to an enemy can end below its bound.
struct HeroCase {
    int32_t amount, dungeon, effect, expected;
};

TEST_F(Damage, HeroDamageDungeonBonusSpiritThenLowerBound) {
    const HeroCase cases[] = {
        {10, 5, 36, 30}, {0, 0, 2, 1},   {10, 0, 2, 8}, {10, 0, 4, 12},
        {10, 0, 34, 5},  {-20, 3, 0, 1}, {7, 2, 0, 11},
    };
    for (const HeroCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " effect " + std::to_string(c.effect));
        s().hero_hp = 100;
        s().hero_max_hp = 100;
        s().dungeon_number = c.dungeon;
        s().spirit_effect = c.effect;
        damage_hero(g(), c.amount);
        EXPECT_EQ(s().hero_hp, 100 - c.expected);
        EXPECT_EQ(platform.messages.back(), std::to_string(c.expected) + "のダメージを受けた");
    }
}

TEST_F(Damage, HeroMayFallBelowZeroAndTheRefreshShowsZero) {
    s().hero_hp = 3;
    s().dungeon_number = 0;
    damage_hero(g(), 10);
    // The blow takes 3 down to -7, which ends as 0. Ordinary damage has no floor of 1, so it can
    // bring the hero down.
    EXPECT_EQ(s().hero_hp, 0);
}

TEST_F(Damage, RandomLivingEnemyFindsTheOnlyLivingSlotOrGivesUpAfter150Draws) {
    enemy(4, 10);
    // A draw of n looks at slot n + 1: slots 1 and 2 are empty, and 3 finds slot 4.
    force({0, 1, 3});
    EXPECT_EQ(random_living_enemy(g()), 4);
    EXPECT_EQ(g().random.forced_left(), 0u);
    // All 150 draws point at the empty slot 3. The 3 queued behind them would find the living
    // enemy, so a result of 0 shows that the search stopped in time.
    for (int i = 0; i < 150; ++i) force({2});
    force({3});
    EXPECT_EQ(random_living_enemy(g()), 0);
    EXPECT_EQ(g().random.forced_left(), 1u); // the 151st draw is never made
}

TEST_F(Damage, HitFlashColourFollowsTheTechniqueAndSkipsOtherSlots) {
    // The slot's own picture is empty, so the quarter keeps the flash colour afterwards.
    struct Case {
        int technique;
        uint32_t colour;
    } cases[] = {{1, 0xFF0000},  {8, 0xFFFFFF},  {33, 0xFFFFFF},
                 {20, 0xFF00FF}, {27, 0x000000}, {100, 0x000000}};
    for (const Case& c : cases) {
        // Repainted black for each case, so the colour of the last flash can't carry over.
        f().cg.edit_picture()->resize(200, 200, 0x000000);
        s().selected_technique = static_cast<uint8_t>(c.technique);
        hit_flash(g(), 2);
        // This point lies in the upper right quarter, which belongs to slot 2; the next one is in
        // the upper left quarter and has to stay black.
        EXPECT_EQ(f().cg.picture.at(150, 50), c.colour) << c.technique;
        EXPECT_EQ(f().cg.picture.at(50, 50), 0x000000u);
    }
    int before = platform.repaints;
    // Slots run from 1 to 4. For 0 and 5 the flash must return without even a repaint.
    hit_flash(g(), 0);
    reflect_flash(g(), 5);
    EXPECT_EQ(platform.repaints, before);
}

// The spirit's effects that move one number by a share of its maximum or a step, some with a
// floor.
TEST_F(Damage, SpiritUseEffectsOnOneNumber) {
    struct Case {
        int32_t effect;
        // A pointer to the member under test, which lets one table and one loop cover different
        // fields.
        int32_t GameState::*field;
        int32_t after;
    } cases[] = {
        {5, &GameState::hero_hp, 70},   {6, &GameState::hero_hp, 30},
        {37, &GameState::hero_hp, 90},  {38, &GameState::hero_hp, 10},
        {7, &GameState::hero_mp, 14},   {8, &GameState::hero_mp, 1},
        {39, &GameState::hero_mp, 23},  {40, &GameState::hero_mp, 1},
        {9, &GameState::lifespan, 51},  {10, &GameState::lifespan, 49},
        {41, &GameState::lifespan, 52}, {42, &GameState::lifespan, 48},
        {11, &GameState::hero_exp, 3},  {12, &GameState::hero_exp, 0},
        {44, &GameState::hero_exp, 0},
    };
    for (const Case& c : cases) {
        // Chosen so that shares and floors show: effects 5 and 37 add 20 and 40, a twentieth and a
        // tenth of 400, while a loss from 3 Mp runs into the floor of 1 and one from 1 experience
        // into 0.
        s().hero_hp = 50, s().hero_max_hp = 400;
        s().hero_mp = 3, s().hero_max_mp = 200;
        s().lifespan = 50, s().hero_exp = 1;
        s().spirit_effect = c.effect;
        spirit_use_effect(g());
        EXPECT_EQ(s().*c.field, c.after) << "effect " << c.effect;
    }
}

// The weak and strong drifts of the money, the spirit and the attributes.
TEST_F(Damage, SpiritUseEffectsThatDrift) {
    // The draw adds to a fixed step: 3 moves the money by 53 under the weak effects, 7 by 107
    // under the strong ones. For the attributes it picks which one moves: 0 is the sun, so the row
    // with a draw of 1 leaves attr_sun at 30.
    struct Case {
        int32_t effect;
        int32_t draw; // -1: none
        int32_t GameState::*field;
        int32_t after;
    } cases[] = {
        {13, 3, &GameState::money, 1053},        {14, 3, &GameState::money, 947},
        {45, 7, &GameState::money, 1107},        {46, 7, &GameState::money, 893},
        {19, -1, &GameState::spirit_value, 713}, {20, -1, &GameState::spirit_value, 696},
        {50, -1, &GameState::spirit_value, 715}, {51, -1, &GameState::spirit_value, 693},
        {17, 0, &GameState::attr_sun, 31},       {18, 0, &GameState::attr_sun, 29},
        {48, 0, &GameState::attr_sun, 31},       {49, 1, &GameState::attr_sun, 30},
    };
    for (const Case& c : cases) {
        s().money = 1000, s().spirit_value = 700, s().hero_level = 30, s().attr_sun = 30;
        if (c.draw >= 0) force({c.draw});
        s().spirit_effect = c.effect;
        spirit_use_effect(g());
        EXPECT_EQ(s().*c.field, c.after) << "effect " << c.effect;
        // Confirms that the forced number was used and not merely that the field came out right.
        EXPECT_EQ(g().random.forced_left(), 0u) << "effect " << c.effect;
    }
}

// Every code a spirit can carry has a named row; a code beyond them has none and a use with it
// changes nothing.
TEST_F(Damage, SpiritEffectRowsCoverEveryCodeASpiritCarries) {
    for (const Spirit& spirit : g().tables.spirit_table) {
        const SpiritEffect* e = find_spirit_effect(spirit.effect);
        // Ends the test on a missing row, before the next line would read through a null pointer.
        ASSERT_NE(e, nullptr) << spirit.name << " " << spirit.effect;
        EXPECT_EQ(e->code, spirit.effect);
    }
    // Codes 0 to 68 must each have a named row, even where no spirit in the table carries them; 69
    // and -1 are the first values outside.
    for (int32_t code = 0; code < 69; ++code) {
        const SpiritEffect* e = find_spirit_effect(code);
        ASSERT_NE(e, nullptr) << code;
        EXPECT_STRNE(e->name, "") << code;
    }
    EXPECT_EQ(find_spirit_effect(69), nullptr);
    EXPECT_EQ(find_spirit_effect(-1), nullptr);
    s().spirit_effect = 69;
    // Copied after the unknown code is set, so that the comparison of the whole state sees only
    // what the use itself changes.
    GameState before = s();
    spirit_use_effect(g());
    EXPECT_EQ(s(), before);
}

} // namespace
