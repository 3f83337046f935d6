/*
 * Starts normal and boss encounters and checks how the enemy slots are filled and announced. A
 * normal encounter builds its enemies from a fixed sequence of draws, so the forced list has to
 * follow that sequence exactly. A boss encounter takes the boss from the dungeon row stored in the
 * state and adds companions behind it.
 */
#include "battle_fixture.h"

#include "battle/encounters.h"
#include "dungeon/dungeon_table.h"

using namespace verusora;

namespace {

using Encounters = test::BattleFixture;

TEST_F(Encounters, NewHeroInTheFirstDungeonMeetsOneWeakEnemy) {
    // The name draw is an index into name_list, so the first filled entry is looked up to get a
    // known name. The list must hold at least one name, or the search runs off its end.
    int name = 0;
    while (g().tables.name_list[name].empty()) ++name;
    s().dungeon_tier = 0;
    // One enemy; level L + 2 - 1; name; no built name; hp, mp, attribute, spirit; no first
    // strike.
    force({4, 9, name, 5, 1, 3, 5, 7, 1});
    start_normal_encounter(g());
    const EnemySlot& e = s().slot(1);
    EXPECT_EQ(e.level, 2);
    EXPECT_EQ(e.name, g().tables.name_list[name]);
    EXPECT_EQ(e.max_hp, 17); // 1 + 6 x 2 + 4
    EXPECT_EQ(e.max_mp, 11);
    // The job's range is 0 here, which is why the forced list holds no value for it.
    EXPECT_EQ(e.job, 0); // Random(1 div 4 + 0) is 0
    EXPECT_EQ(e.attribute, 5);
    EXPECT_EQ(e.spirit_value, 12); // 7 + 4 + 1
    std::string spirit = g().tables.spirit_table[1].name;
    // A blank entry in the spirit table falls back to this fixed name.
    EXPECT_EQ(e.spirit_name, spirit.empty() ? "ｾｶﾝﾄﾞﾁｬﾝｽ" : spirit);
    EXPECT_EQ(e.stealable, 1);
    EXPECT_TRUE(s().slot(2).name.empty());
    EXPECT_TRUE(said(e.name + "が現れた\r"));
    EXPECT_FALSE(said("敵の先制攻撃"));
}

TEST_F(Encounters, BossRowsFillTwoThreeOrFourSlotsWithTheBossInSlotOne) {
    // The draws are not forced here; the huge HP lets the hero outlast a first strike.
    s().hero_max_hp = s().hero_hp = 10000000;
    struct Case {
        int row, slots;
    } cases[] = {{2, 2}, {3, 3}, {5, 4}, {9, 4}};
    for (const Case& c : cases) {
        const DungeonEntry* row = dungeon_entry(c.row);
        // The row is dereferenced just below, so a missing one must end the test.
        ASSERT_NE(row, nullptr);
        s().dungeon_number = c.row;
        s().dungeon_tier = row->tier;
        s().dungeon_boss = row->boss;
        s().boss_battle = 1;
        start_boss_encounter(g());
        EXPECT_EQ(s().slot(1).name, row->boss.name);
        EXPECT_EQ(s().slot(1).max_hp, row->boss.max_hp);
        for (int k = 2; k <= 4; ++k) {
            // Checks both sides: slots up to the count are filled and those beyond it are empty.
            EXPECT_EQ(!s().slot(k).name.empty(), k <= c.slots) << c.row << " " << k;
            if (k <= c.slots) {
                // Companions stay below 40, the jobs that have a row of actions to draw from.
                EXPECT_LT(s().slot(k).job, 40);
            }
        }
        EXPECT_TRUE(said("「" + row->boss.speech + "」"));
    }
}

TEST_F(Encounters, FirstStrikeIsAnnouncedAfterTheEnemies) {
    s().hero_max_hp = s().hero_hp = 10000000;
    int name = 0;
    while (g().tables.name_list[name].empty()) ++name;
    // The last value decides the first strike: 0 grants it, where the 1 in the first test did not.
    force({4, 4, name, 5, 3, 5, 7, 0});
    start_normal_encounter(g());
    auto& m = platform.messages;
    auto appeared = std::find(m.begin(), m.end(), s().slot(1).name + "が現れた\r");
    auto strike = std::find(m.begin(), m.end(), "敵の先制攻撃");
    // Has to be an assertion: were the line absent, strike would be the end of the log and the
    // order check below would pass.
    ASSERT_NE(strike, m.end());
    EXPECT_LT(appeared, strike);
}

} // namespace
