/*
 * Runs experience_for and victory_step on scripted random draws, then checks the hero's state, the
 * messages, the boxes and the forms. A test sets the state first and queues the draws in the order
 * the rules use them; Kill::fell does the rest for one fallen enemy and fails if a queued draw is
 * left over. Hero values must be set before fell, which copies hero_level into the enemy.
 */
#include "battle_fixture.h"

#include "battle/battle_end.h"

using namespace verusora;

namespace {

using Victory = test::BattleFixture;

// The rows fit a base plus the draw: level 11 against a hero of 10 gives 15 + 5 = 20. Levels 13
// and 500 both pay 30 + 9 = 39.
TEST_F(Victory, ExperienceByLevelDifference) {
    struct Case {
        int32_t enemy_level, draw, experience;
    } cases[] = {{1, 1, 5},   {8, 0, 4},   {8, 1, 5},   {9, 1, 7},   {10, 2, 12},
                 {11, 5, 20}, {12, 9, 29}, {13, 0, 30}, {13, 9, 39}, {500, 9, 39}};
    s().hero_level = 10;
    for (const Case& c : cases) {
        force({c.draw});
        EXPECT_EQ(experience_for(g(), c.enemy_level), c.experience) << c.enemy_level;
    }
}

// One fallen enemy of the hero's level; the draws after the kill decide everything.
struct Kill : Victory {
    // Slot 1 starts with 0 HP, so it already counts as fallen when victory_step runs.
    void fell(std::initializer_list<int32_t> draws) {
        EnemySlot& e = enemy(1, 0, s().hero_level);
        e.job = 7;
        force(draws);
        victory_step(g());
        EXPECT_EQ(g().random.forced_left(), 0u);
    }
};

TEST_F(Kill, PaysAndEndsTheBattleBackToWalking) {
    s().hero_level = 3;
    fell({1, 3, 0, 1, 1, 1}); // 11 exp; money 5 + 5 + 3; no class; no finds
    EXPECT_EQ(s().hero_exp, 11);
    EXPECT_EQ(s().money, 13);
    EXPECT_EQ(s().combo, 1);
    EXPECT_TRUE(said("テキ1を倒した"));
    EXPECT_TRUE(said("11expの経験値を得た\r13円手に入れた"));
    // The slot ends up nameless although the message above names the enemy, so the text must be
    // built before the slot is cleared.
    EXPECT_EQ(s().slot(1).status, status_dead);
    EXPECT_TRUE(s().slot(1).name.empty());
    EXPECT_TRUE(f().danjyon_box.visible);
    EXPECT_TRUE(f().d_state.visible);
}

TEST_F(Kill, LevelUpLosesTheSurplus) {
    s().hero_exp = 95;
    // 12 exp, money roll, +4 HP, +1 MP, no technique touch, no class, no finds.
    fell({2, 1, 0, 0, 1, 0, 1, 1, 1});
    EXPECT_EQ(s().hero_level, 2);
    EXPECT_EQ(s().hero_exp, 0);
    EXPECT_EQ(s().hero_max_hp, 64);
    EXPECT_EQ(s().hero_max_mp, 6);
    EXPECT_TRUE(said("ミナはLVUPした"));
    EXPECT_TRUE(said("最大Hpが4増えた"));
}

TEST_F(Kill, SpiritOfferDeclinedKeepsTheHerosSpirit) {
    s().spirit_effect = 55;
    fell({0, 1, 0, 1, 1, 1});
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0],
              "敵の精霊【風】△20を奪いますか？\r\rアナタの精霊\r＞【ヘビの子】△15");
    EXPECT_EQ(s().spirit_name, "ヘビの子");
    EXPECT_EQ(s().spirit_value, 15);
    EXPECT_EQ(s().spirit_effect, 55);
}

TEST_F(Kill, SpiritOfferTakenReplacesNameValueAndEffect) {
    platform.answers.push_back(true);
    fell({0, 1, 0, 1, 1, 1});
    int idx = 0;
    // There is no break, so the highest index wins if the name occurs twice.
    for (int i = 0; i <= 300; ++i)
        if (g().tables.spirit_table[i].name == "風") idx = i;
    EXPECT_EQ(s().spirit_name, "風");
    EXPECT_EQ(s().spirit_value, 20);
    EXPECT_EQ(s().spirit_effect, g().tables.spirit_table[idx].effect);
    EXPECT_TRUE(said("敵の精霊【風】を奪った"));
}

TEST_F(Kill, FoundItemGivesUpAfterItsRedrawLimit) {
    for (int i = 0; i < 256; ++i) s().item_owned[i] = 1;
    force({0, 1, 0}); // experience, money, no class
    // The find: a first draw and 301 redraws of owned items, then the super-rare roll.
    g().random.force(0); // Random(6): an ordinary find
    // A named record is needed so that the draw is refused for being owned, not for being blank.
    int named = 0;
    while (g().tables.item_table[named].name.empty()) ++named;
    for (int i = 0; i < 302; ++i) g().random.force(named);
    EnemySlot& e = enemy(1, 0, 1);
    e.job = 7;
    force({1}); // no super-rare
    victory_step(g());
    EXPECT_EQ(g().random.forced_left(), 0u);
    for (const std::string& m : platform.messages)
        EXPECT_EQ(m.find("を見つけた！"), std::string::npos);
    EXPECT_TRUE(f().danjyon_box.visible);
}

TEST_F(Kill, EnemiesLeftStandingHandTheTurnOn) {
    // With slot 2 standing, three draws suffice; a kill that ends the battle takes further ones.
    enemy(2, 50);
    fell({0, 1, 0});
    EXPECT_EQ(s().slot(2).hp, 50);
    EXPECT_FALSE(f().danjyon_box.visible);
}

} // namespace
