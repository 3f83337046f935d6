/*
 * Checks the hero's techniques from the draw to the HP lost, with the sums worked out beside the
 * cases. Each test sets levels, spirit and target, forces the draws and calls run_technique. The
 * enemy's status, attribute and job then decide whether the blow lands, is strengthened or comes
 * back at the hero. Damage dealt to an enemy may also pick up the bonus for deaths, so some tests
 * set death_count to show which path was taken.
 */
#include "battle_fixture.h"

#include "battle/attack.h"
#include "battle/damage.h"
#include "battle/technique_runs.h"

using namespace verusora;

namespace {

using Attack = test::BattleFixture;

// Every full ten points of luck take one off the divisor: 9 points change nothing, 10 turn 10 into
// 9. At 99 luck 10 would fall to 1 and is held at 2, while 15 ends at 6.
TEST(CriticalDivisor, LuckShortensItDownToTwo) {
    struct Case {
        int32_t m, luck, divisor;
    } cases[] = {{10, 0, 10}, {10, 9, 10}, {10, 10, 9}, {10, 80, 2},
                 {10, 99, 2}, {15, 0, 15}, {15, 99, 6}};
    for (const Case& c : cases) EXPECT_EQ(critical_divisor(c.m, c.luck), c.divisor) << c.luck;
}

TEST_F(Attack, DecopinCriticalUsesTheLuckDivisorAndFeedsTheGauge) {
    EnemySlot& e = enemy(1, 500);
    s().target_slot = 1;
    s().luck = 80;         // divisor 2
    force({2, 0});         // Random(3) = 2, critical
    run_technique(g(), 1); // (2 + 1 x 1 + 3) x 4 = 24
    EXPECT_TRUE(said("でこぴんｸﾘﾃｨｶﾙ！"));
    EXPECT_EQ(e.hp, 500 - 24);
    EXPECT_EQ(s().special_gauge, 1);
}

TEST_F(Attack, DecopinOnAReflectionWallHurtsTheHero) {
    EnemySlot& e = enemy(1, 500);
    e.status = status_reflection;
    s().target_slot = 1;
    // Dungeon 0 adds nothing to the damage the hero takes, so the reflected 4 (0 + 1 + 3) arrives
    // unchanged.
    s().dungeon_number = 0;
    force({0, 1}); // 4 damage, no critical
    run_technique(g(), 1);
    EXPECT_EQ(e.hp, 500);
    EXPECT_EQ(s().hero_hp, 60 - 4);
    EXPECT_TRUE(said("でこぴんは反射された！"));
}

TEST_F(Attack, SwordStrongAgainstSevenThenCritical) {
    EnemySlot& e = enemy(1, 5000);
    e.attribute = 7;
    s().target_slot = 1;
    s().technique_level(2) = 10;
    s().spirit_value = 200;
    s().attr_wind = 30;
    force({0}); // critical
    run_technique(g(), 2);
    EXPECT_TRUE(said("効果増大"));
    // The order shows in the rounding: 245 x 3 div 2 is 367, and tripled 1101. With the critical
    // first it would be 735 and then 1102.
    EXPECT_EQ(e.hp, 5000 - 1101); // 245, strong 367, critical 1101
}

// The ビンタ family against job 27 is slapped back: the hero takes the blows and keeps 1 HP.
TEST_F(Attack, SlapsAgainstJob27TurnOnTheHeroWhoKeepsOneHp) {
    // Each slap costs one spirit whether it hits or misses, so two slaps bring 30 down to 28. A
    // slap uses two draws, the damage and then the hit, where 0 is a miss. The second case has one
    // draw in front for the number of slaps; its first blow is 1 + 4 + 1 = 6.
    struct Case {
        int technique;
        std::initializer_list<int32_t> draws;
        int32_t spirit_after;
    } cases[] = {
        // ビンタ level 1: two slaps; S = 30 gives p = 2; the first hits for 3 + 2, the second
        // misses.
        {7, {3, 5, 0, 0}, 28},
        // 奥義ビンタ・キングダム: Random(6) = 0 gives two; each d = Random(5) + S div 7 + 1.
        {34, {0, 1, 4, 2, 0}, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.technique);
        EnemySlot& e = enemy(1, 500);
        e.job = 27;
        s().target_slot = 1;
        s().technique_level(c.technique) = c.technique == 34 ? 10 : 1;
        s().spirit_value = 30;
        // Less than either first blow, 5 or 6, so the HP must stop at the floor of 1.
        s().hero_hp = 3;
        s().dungeon_number = 0;
        // Cleared so that lines from the first case can't satisfy the checks of the second.
        platform.messages.clear();
        force(c.draws);
        run_technique(g(), c.technique);
        EXPECT_EQ(g().random.forced_left(), 0u);
        EXPECT_EQ(e.hp, 500);
        EXPECT_EQ(s().hero_hp, 1);
        EXPECT_EQ(s().spirit_value, c.spirit_after);
        EXPECT_TRUE(said("テキ1＞【ビンタ返し!!】"));
        EXPECT_TRUE(said("ミスした"));
        EXPECT_EQ(s().message_delay_ms, 250);
    }
}

TEST_F(Attack, SlapsOnAnotherJobHitTheEnemyLessTheDeaths) {
    EnemySlot& e = enemy(1, 500);
    s().target_slot = 1;
    s().technique_level(7) = 1;
    s().spirit_value = 30; // p = 2
    s().death_count = 1;   // bonus +1 in damage_enemy, -1 here
    force({3, 5, 7, 1});   // 3 + 2 - 1 + 1, then 7 + 2 - 1 + 1
    run_technique(g(), 7);
    EXPECT_EQ(e.hp, 500 - 5 - 9);
    EXPECT_FALSE(said("テキ1＞【ビンタ返し!!】"));
}

TEST_F(Attack, MachineGoesStraightToTheEnemyAndMayHealIt) {
    EnemySlot& e = enemy(1, 500);
    s().target_slot = 1;
    s().technique_level(4) = 7;
    s().hero_level = 2; // p = 0: 5 whatever the level
    // damage_enemy would add 50 for these deaths; a loss of just 5 shows that the technique goes
    // around it.
    s().death_count = 50;
    run_technique(g(), 4);
    EXPECT_EQ(e.hp, 495);
}

TEST_F(Attack, StarSwordWalksEveryStandingEnemyWithNameLines) {
    EnemySlot& a = enemy(1, 100);
    // No HP left: the sword has to pass over this slot and still reach slot 3.
    enemy(2, 0);
    EnemySlot& c = enemy(3, 100);
    a.attribute = 1;
    c.attribute = 2;
    s().technique_level(6) = 1;
    s().spirit_value = 15; // base = 1 + 5 = 6
    run_technique(g(), 6);
    EXPECT_EQ(a.hp, 100 - 2);  // weak: 6 div 3
    EXPECT_EQ(c.hp, 100 - 12); // strong: 6 x 2
    EXPECT_EQ(s().slot(2).hp, 0);
    EXPECT_TRUE(said("テキ1\r＞あまり効かない"));
    EXPECT_TRUE(said("テキ3\r＞効果増大"));
    // The walk moves target_slot along with it and leaves it on the last enemy struck.
    EXPECT_EQ(s().target_slot, 3);
}

} // namespace
