/*
 * Checks reset_game from both sides: the fields it sets to new-game values, and those it must
 * leave as they were. Each test first stores values that differ from the expected result or from
 * the defaults, so that a field nobody touched cannot pass for a reset one.
 */
#include "state/reset.h"

#include <gtest/gtest.h>

using namespace verusora;

TEST(Reset, StoresTheNewGameValues) {
    GameState s;
    s.technique_level(5) = 7;
    s.technique_practice(1) = 9;
    s.map_unlocked[3] = 1;
    s.item_owned[10] = 1;
    s.title_flags[2] = 1;
    s.class_level(3) = 4;
    s.current_class = 3;
    s.attr_betrayal = 200;
    s.pet_name = "ヂャウ";
    Random random(1);
    // The starting money is drawn at random; the forced result makes it 42.
    random.force(42);
    reset_game(s, random);
    EXPECT_EQ(s.money, 42);
    EXPECT_EQ(s.hero_name, "リリア・シシ");
    EXPECT_EQ(s.spirit_name, "ヘビの子");
    EXPECT_EQ(s.hero_max_hp, 60);
    EXPECT_EQ(s.hero_max_mp, 5);
    EXPECT_EQ(s.lifespan, 130);
    EXPECT_EQ(s.spirit_value, 15);
    EXPECT_EQ(s.spirit_effect, 55);
    EXPECT_EQ(s.max_defence, 999);
    EXPECT_EQ(s.max_lifespan, 150);
    EXPECT_EQ(s.message_delay_ms, 600);
    EXPECT_EQ(s.pet_friendship, 1);
    EXPECT_EQ(s.attr_betrayal, 0);
    EXPECT_EQ(s.pet_name, "");
    EXPECT_EQ(s.technique_level(1), 1);
    EXPECT_EQ(s.technique_practice(1), 0);
    EXPECT_EQ(s.technique_level(5), 0);
    // Techniques 34 and 35 begin at level 10 and technique 1 at level 1, while technique 5 goes
    // back to 0.
    EXPECT_EQ(s.technique_level(34), 10);
    EXPECT_EQ(s.technique_level(35), 10);
    EXPECT_EQ(s.map_unlocked[3], 0);
    EXPECT_EQ(s.title_flags[2], 0);
    EXPECT_EQ(s.class_level(3), 0);
    EXPECT_EQ(s.current_class, 0);
    for (int i = 0; i < item_count; ++i) ASSERT_EQ(s.item_owned[i], i == 230 ? 1 : 0) << i;
}

TEST(Reset, KeepsPairZeroAndTheFieldsItDoesNotName) {
    GameState s;
    // Elements 0 and 1 form pair 0 of each table, and the reset leaves that pair alone.
    s.technique_table[0] = 3;
    s.technique_table[1] = 4;
    s.class_table[0] = 5;
    s.class_table[1] = 6;
    // The reset sets the maximum HP and MP but not the current ones, so a caller that wants a full
    // hero has to set them itself.
    s.hero_hp = 11;
    s.hero_mp = 12;
    s.pet_strength = 13;
    s.pet_wisdom = 14;
    s.pet_life = 15;
    Random random(1);
    reset_game(s, random);
    EXPECT_EQ(s.technique_table[0], 3);
    EXPECT_EQ(s.technique_table[1], 4);
    EXPECT_EQ(s.class_table[0], 5);
    EXPECT_EQ(s.class_table[1], 6);
    EXPECT_EQ(s.hero_hp, 11);
    EXPECT_EQ(s.hero_mp, 12);
    EXPECT_EQ(s.pet_strength, 13);
    EXPECT_EQ(s.pet_wisdom, 14);
    EXPECT_EQ(s.pet_life, 15);
}
