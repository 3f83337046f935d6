/*
 * Runs complete enemy turns through enemy_turn, and hero_death both through a killing blow and
 * directly. A turn starts with the status phase, which may cost the enemy its action; the
 * announcement and the action follow, and the battle box then appears for the hero unless the hero
 * has died. Forced values decide the random steps, and the recorded messages show the order of
 * events. HeroDeath sets the two boxes as in a running battle, so their exchange shows that the
 * visit has ended.
 */
#include "battle2_fixture.h"

#include "battle/enemy_turn.h"
#include "battle/turns.h"
#include "progress/status_refresh.h"

#include <algorithm>

using namespace verusora;

namespace {

using EnemyTurn = test::Battle2Fixture;

constexpr int32_t miss = 10; // job 0's value for the miss, which passes

bool contains(const std::vector<std::string>& said, const std::string& text) {
    return std::find(said.begin(), said.end(), text) != said.end();
}

// The draws hold the status phase's own values first. The miss follows only where acts is true,
// because an enemy that loses its turn never draws an action.
struct StatusCase {
    const char* what;
    int32_t status;
    std::vector<int32_t> draws;
    int32_t hp, hero_hp;
    std::string first_message;
    bool acts;
    int32_t status_after, hp_after;
};

TEST_F(EnemyTurn, StatusPhaseMayCostTheTurn) {
    const StatusCase cases[] = {
        {"sleeper wakes on 1 and acts",
         status_sleep,
         {1, miss},
         100,
         60,
         "テキ1は目を覚ました！",
         true,
         status_none,
         100},
        {"sleeper sleeps on",
         status_sleep,
         {0},
         100,
         60,
         "テキ1は眠っている････",
         false,
         status_sleep,
         100},
        {"poison never kills",
         status_poison,
         {0, miss},
         3,
         60,
         "テキ1は毒に苦しんでいる････\r＞0のダメージ",
         true,
         status_poison,
         1},
        {"healing at full shows 0",
         status_healing,
         {3, miss},
         1000,
         60,
         "テキ1は癒された････\r＞0の回復",
         true,
         status_healing,
         1000},
        {"stone holds on anything but 0",
         status_stone,
         {5},
         100,
         60,
         "テキ1は石化して動けない････",
         false,
         status_stone,
         100},
        {"stone breaks on 0",
         status_stone,
         {0, miss},
         100,
         60,
         "テキ1は石化から復活した",
         true,
         status_none,
         100},
        {"confused blow on a 1 HP hero does nothing",
         status_confusion,
         {1, 2},
         100,
         1,
         "テキ1は混乱している･･･",
         false,
         status_confusion,
         100},
        {"confused self-blow never fells",
         status_confusion,
         {4, 1},
         1,
         60,
         "テキ1は混乱している･･･",
         false,
         status_confusion,
         1},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.what);
        EnemySlot& e = lone_enemy(c.hp);
        e.max_hp = 55;
        // HP above 55 counts as the maximum too, so the healing case with 1000 starts full and can
        // only gain 0. The cases with 3 and 1 HP keep 55.
        if (c.hp > 55) e.max_hp = c.hp;
        e.job = 0;
        e.status = c.status;
        s().hero_hp = c.hero_hp;
        std::size_t from = mark();
        for (int32_t v : c.draws) game->random.force(v);
        enemy_turn(g(), 1);
        EXPECT_EQ(forced_left(), 0u);
        game->random.clear_forced();
        auto said = said_since(from);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.front(), c.first_message);
        EXPECT_EQ(contains(said, "テキ1の攻撃"), c.acts);
        EXPECT_EQ(e.status, c.status_after);
        EXPECT_EQ(e.hp, c.hp_after);
        EXPECT_GE(s().hero_hp, 1);
        EXPECT_TRUE(f().battle_box.visible); // the turn went round to the hero
        // Hidden again, or the next case would find the box visible without its own turn having
        // shown it.
        f().battle_box.hide();
    }
    // A confused blow never fells: with 1 HP left, hero or enemy loses nothing and 0 is announced.
    EXPECT_TRUE(said("ミナを攻撃した\r\r0ダメージ与えた"));
    EXPECT_TRUE(said("0ダメージ与えた"));
}

// The berserk status adds 3 to the spirit and the turn's decay then takes 1: 20 to 23 to 22.
TEST_F(EnemyTurn, BerserkLiftsTheSpiritBeforeTheTurnsDecay) {
    EnemySlot& e = lone_enemy();
    e.job = 0;
    e.status = status_berserk;
    e.spirit_value = 20;
    force({0, 1, miss});
    enemy_turn(g(), 1);
    EXPECT_TRUE(said("テキ1は凶暴化している････\r＞テキ1の精霊が3上昇"));
    EXPECT_EQ(e.spirit_value, 22);
    EXPECT_EQ(e.status, status_berserk);
}

TEST_F(EnemyTurn, SpiritFallsByOneButNotBelowOne) {
    // The result is the value less 1, raised to 1 where it would be lower, so 1 stays and -5 jumps
    // up to 1.
    for (auto [before, after] : {std::pair{140, 139}, {2, 1}, {1, 1}, {-5, 1}}) {
        EnemySlot& e = lone_enemy();
        e.job = 0;
        e.spirit_value = before;
        force({miss});
        enemy_turn(g(), 1);
        EXPECT_EQ(e.spirit_value, after) << before;
    }
}

TEST_F(EnemyTurn, JobFortyFlicksWithoutDrawingAnAction) {
    EnemySlot& e = lone_enemy();
    e.job = 40;
    force({1}); // the flick's own Random(2)
    enemy_turn(g(), 1);
    EXPECT_TRUE(said("でこぴん>Lv1でこぴん"));
    // 19 div 15 is 1, plus 1 is 2, and 2 div 4 is 0, so the flick is 1 + 0 + 1 = 2 before the 4
    // are added; 54 HP remain.
    EXPECT_EQ(s().hero_hp, 60 - (2 + 4)); // 1 + (19 div 15 + 1) div 4 + 1, dungeon 2
}

struct HeroDeath : test::Battle2Fixture {
    void SetUp() override {
        // An odd sum, so that halving shows its rounding: 101 div 2 is 50.
        s().money = 101;
        s().combo = 1;
        s().score = 1000;
        s().spirit_effect = 5;
        f().battle_box.show();
        f().map_box.hide();
    }
};

TEST_F(HeroDeath, EnemyBlowKillsTheHeroAndEndsTheVisit) {
    EnemySlot& e = lone_enemy();
    e.job = 0;
    s().hero_hp = 1;
    std::size_t from = mark();
    force({0, 0});
    enemy_turn(g(), 1);
    auto said = said_since(from);
    // Gives the position of a message's first occurrence, so that the comparisons below can check
    // the order; a text not found yields said.size().
    auto at = [&](const std::string& text) {
        return std::find(said.begin(), said.end(), text) - said.begin();
    };
    ASSERT_TRUE(contains(said, "ミナは死んでしまった"));
    EXPECT_LT(at("ミナは死んでしまった"), at("ミナの精霊【ヘビの子】が奪われた"));
    EXPECT_LT(at("ミナの精霊【ヘビの子】が奪われた"), at("お金が1/2になった\r････復活した"));
    EXPECT_LT(at("お金が1/2になった\r････復活した"), at("････ミナは星くずの丘から地上へ出た"));
    EXPECT_EQ(s().score, 1000 - 33);
    EXPECT_EQ(s().combo, 0);
    EXPECT_EQ(f().combo_l.caption, "");
    EXPECT_EQ(s().death_count, 1);
    EXPECT_EQ(s().spirit_name, "ぬけがら");
    EXPECT_EQ(s().spirit_value, 1);
    EXPECT_EQ(s().spirit_effect, 0);
    EXPECT_EQ(s().money, 50);
    status_refresh(g()); // end_battle's bonus HP is cut back by the refresh
    EXPECT_EQ(s().hero_hp, s().hero_max_hp);
    EXPECT_FALSE(f().battle_box.visible);
    EXPECT_TRUE(f().map_box.visible);
    EXPECT_TRUE(s().slot(1).name.empty());
    EXPECT_FALSE(contains(said, "ミナの攻撃")); // no further turn
}

// The title comes with the step from 100 to 101 deaths and costs 3300 points besides the usual 33.
// The score may go negative, here to -2333, and the next death takes only 33 again.
TEST_F(HeroDeath, HundredAndFirstDeathGivesTheTitleOnce) {
    lone_enemy();
    s().death_count = 100;
    hero_death(g());
    EXPECT_EQ(s().death_count, 101);
    EXPECT_EQ(s().title_flags[3], 1);
    EXPECT_EQ(s().score, 1000 - 33 - 3300);
    lone_enemy();
    hero_death(g());
    EXPECT_EQ(s().death_count, 102);
    EXPECT_EQ(count_said("Extra称号【死神】を受諾した！"), 1u);
    EXPECT_EQ(s().score, 1000 - 33 - 3300 - 33);
}

// Class 3 spares only spirit and money. Death count, combo, score and the return to the map are
// treated as in the other deaths.
TEST_F(HeroDeath, PhoenixKeepsSpiritAndMoneyButStillLeaves) {
    lone_enemy();
    s().current_class = 3;
    s().spirit_value = 500;
    hero_death(g());
    EXPECT_EQ(s().spirit_name, "ヘビの子");
    EXPECT_EQ(s().spirit_value, 500);
    EXPECT_EQ(s().spirit_effect, 5);
    EXPECT_EQ(s().money, 101);
    EXPECT_TRUE(said("････復活した"));
    EXPECT_EQ(s().death_count, 1);
    EXPECT_EQ(s().combo, 0);
    EXPECT_EQ(s().score, 1000 - 33);
    EXPECT_FALSE(f().battle_box.visible);
    EXPECT_TRUE(f().map_box.visible);
}

TEST_F(HeroDeath, MoneyOfOneBecomesNothing) {
    lone_enemy();
    s().money = 1;
    hero_death(g());
    EXPECT_EQ(s().money, 0);
}

} // namespace
