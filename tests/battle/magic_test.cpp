/*
 * Casts the hero's techniques with forced draws and checks damage, healing and messages against
 * numbers worked out from spirit, level and attributes. Each cast writes the level and the
 * selection into the game state, where the technique finds them, and then runs it. True lets the
 * caller go on with its victory step; false tells it that the turn has already moved on, as after
 * a reflected or absorbed cat, where the enemy's turn has run inside the cast.
 */
#include "battle2_fixture.h"

#include "battle/magic.h"
#include "battle/technique_runs.h"
#include "battle/turns.h"

using namespace verusora;

namespace {

struct Magic : test::Battle2Fixture {
    // Casts technique t at level `level` the way hero_action's step 8 does.
    bool cast(int t, int level) {
        s().technique_level(t) = static_cast<uint8_t>(level);
        s().selected_technique = static_cast<uint8_t>(t);
        return run_technique(g(), t);
    }
};

TEST_F(Magic, MajutsuHealsAndClearsTheStatus) {
    lone_enemy();
    s().hero_hp = 20;
    s().hero_status = status_poison;
    EXPECT_TRUE(cast(8, 1));
    EXPECT_EQ(s().hero_hp, 24); // 60 div 20 + (15 div 20 + 1) x 1
    EXPECT_EQ(s().hero_status, status_none);
    EXPECT_TRUE(said("ミナは4回復した"));
    EXPECT_EQ(platform.messages.back(), "ステータス状態が戻った");
}

TEST_F(Magic, AstrologyStarsByLevelAndAttribute) {
    struct Case {
        int level;
        int32_t attribute;
        std::vector<int32_t> draws; // star count, fallback, then per star: slot, Random(5)
        // Draw 0 means two stars and 5 means seven. Level 1 gives p = 2, so the first case takes 2
        // + 3 and 2 + 1 from 500 and leaves 492. Against attributes 1 and 9 the damage shrinks to
        // p / 3 and p / 10, here 6 and 2 a star, and no Random(5) is drawn, so each star uses one
        // value instead of two.
        int32_t hp_after;
    };
    // S = 40: p = 2 x L.
    const Case cases[] = {
        {1, 11, {0, 0, 3, 0, 1}, 500 - (2 + 3) - (2 + 1)},
        {10, 11, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 500 - 7 * 20},
        {10, 1, {0, 0, 0, 0}, 500 - 2 * (20 / 3)},
        {10, 9, {0, 0, 0, 0}, 500 - 2 * (20 / 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 100 + c.attribute);
        lone_enemy(500).attribute = c.attribute;
        s().spirit_value = 40;
        for (int32_t v : c.draws) game->random.force(v);
        cast(9, c.level);
        EXPECT_EQ(forced_left(), 0u);
        game->random.clear_forced();
        EXPECT_EQ(s().slot(1).hp, c.hp_after);
        EXPECT_EQ(s().message_delay_ms, 250);
    }
}

TEST_F(Magic, CatThrownBackHurtsTheHeroAndSkipsTheVictoryStep) {
    EnemySlot& e = lone_enemy();
    e.attribute = 4;
    e.job = 0;
    s().spirit_value = 30;
    // With 0 as the last to act, slot 1 is next, and its turn uses up the forced miss.
    s().acting_enemy = 0;
    s().target_slot = 1;
    std::size_t from = mark();
    force({10}); // the enemy's turn that follows: a miss
    EXPECT_FALSE(cast(11, 2));
    EXPECT_EQ(s().hero_hp, 60 - 14); // (30 div 30 + 1) x 2 + 5 x 2
    auto said = said_since(from);
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(said[0], "テキ1は【猫召還】を反射した");
    EXPECT_EQ(said[1], "ミナは14ダメージ受けた");
    EXPECT_EQ(said[2], "テキ1の攻撃");
}

// Same formula as for the thrown back cat, with spirit 15 and level 1: (15 div 30 + 1) x 1 + 5 x 1
// = 6, given to the enemy instead.
TEST_F(Magic, CatAbsorbedHealsTheEnemy) {
    EnemySlot& e = lone_enemy(50);
    e.attribute = 3;
    e.job = 0;
    s().acting_enemy = 0;
    s().target_slot = 1;
    force({10});
    EXPECT_FALSE(cast(11, 1));
    EXPECT_EQ(e.hp, 50 + 6);
}

TEST_F(Magic, CatBeings) {
    struct Case {
        int32_t roll;
        std::string last;
        int32_t hp_after, hero_hp_after, status_after, hero_status_after;
    };
    // hero_level 3, target 100 HP, hero 40 of 60.
    const Case cases[] = {
        {0, "テキ1は石化した", 100, 40, status_stone, status_none},
        {3, "テキ1に60ダメージ与えた", 40, 40, status_none, status_none},
        {4, "テキ1は60回復した\rミナは60回復した", 160, 60, status_none, status_none},
        {5, "ミナのHpが1/2になった。", 1, 20, status_none, status_none},
        {9, "ミナは魔法の壁に包まれた！", 100, 40, status_none, status_reflection},
        {10, "誰も召喚されなかった", 100, 40, status_none, status_none},
        {11, "テキ1を眠らせた！", 100, 40, status_sleep, status_none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        EnemySlot& e = lone_enemy();
        // Leaves room for roll 4, which heals both by 60: the enemy goes from 100 to 160, while
        // the hero stops at the maximum of 60.
        e.max_hp = 1000;
        s().target_slot = 1;
        s().hero_level = 3;
        s().hero_hp = 40;
        s().hero_status = status_none;
        force({c.roll});
        EXPECT_TRUE(cast(11, 1));
        EXPECT_EQ(platform.messages.back(), c.last);
        EXPECT_EQ(e.hp, c.hp_after);
        EXPECT_EQ(s().hero_hp, c.hero_hp_after);
        EXPECT_EQ(e.status, c.status_after);
        EXPECT_EQ(s().hero_status, c.hero_status_after);
    }
}

TEST_F(Magic, MMethodShowsItsRateAndHalvesByChance) {
    const int32_t rates[11] = {0, 10, 11, 12, 14, 16, 20, 25, 33, 40, 60};
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(shown_success_rate(level), rates[level]);

    lone_enemy(100);
    enemy(2, 80).attribute = 6;
    enemy(3, 30);
    s().target_slot = 1;
    // 0 succeeds on slot 1 and 1 fails on slot 3. Slot 2 is immune by its attribute 6 and is left
    // out of the draws.
    force({0, 1});
    cast(12, 10);
    EXPECT_TRUE(said("成功確率60％\r↓\r↓\r↓"));
    EXPECT_EQ(s().slot(1).hp, 50);
    EXPECT_EQ(s().slot(2).hp, 80);
    EXPECT_EQ(s().slot(3).hp, 30);
    EXPECT_TRUE(said("テキ2\r＞効かない"));
    EXPECT_EQ(platform.messages.back(), "↓\r↓\rテキ3＞失敗した");

    s().target_slot = 2; // aimed at the immune enemy: nothing at all
    cast(12, 10);
    EXPECT_EQ(platform.messages.back(), "↓\r↓\rテキ2＞失敗した");
    EXPECT_EQ(s().slot(1).hp, 50);
}

TEST_F(Magic, FairyArtSpendsHalfTheSpirit) {
    lone_enemy(1000);
    enemy(2, 1000).attribute = 7;
    s().spirit_value = 101;
    s().death_count = 2;
    cast(13, 1);
    EXPECT_EQ(s().slot(1).hp, 1000 - (101 + 5 + 2)); // damage_enemy adds the death bonus
    // 106 / 4 is 26; less 2 and plus the death bonus of 2 the loss is 26, against 108 for slot 1.
    EXPECT_EQ(s().slot(2).hp, 1000 - (106 / 4 - 2 + 2));
    EXPECT_TRUE(said("テキ2\r＞あまり効かない"));
    EXPECT_EQ(s().spirit_value, 50);
    EXPECT_EQ(platform.messages.back(), "ミナの精霊が51減少した");
}

TEST_F(Magic, VampireBloodyNamesTheGradeAndDrains) {
    EnemySlot& e = lone_enemy(500);
    e.attribute = 5;
    s().target_slot = 1;
    s().spirit_value = 40;
    s().hero_hp = 10;
    cast(33, 4); // (60 div 20 + 3 x 4) x 3 div 2 = 22
    EXPECT_TRUE(said("効果増大"));
    EXPECT_EQ(e.hp, 500 - 22);
    EXPECT_EQ(s().hero_hp, 32);
    EXPECT_EQ(platform.messages.back(), "22のダメージを吸い取った");
}

TEST_F(Magic, DanceEvents) {
    lone_enemy(100);
    s().hero_mp = 0;
    force({10});
    cast(14, 1);
    EXPECT_EQ(s().slot(1).hp, 100);
    EXPECT_TRUE(said("テキ1に0ダメージ与えた"));

    std::size_t from = mark();
    // No enemy has fallen yet, so event 13 brings nothing but the clown's message.
    force({13});
    cast(14, 1);
    EXPECT_EQ(said_since(from), std::vector<std::string>{"道化師が現れた・・・・"});

    EnemySlot& fallen = enemy(3, 0);
    fallen.status = status_dead;
    enemy(4, -10);
    force({13});
    cast(14, 1);
    EXPECT_EQ(fallen.hp, 1);
    EXPECT_EQ(fallen.status, status_none);
    // The gain follows from the HP itself: 0 gives 0 + 1 and gets slot 3 up, -10 gives -2 + 1, so
    // slot 4 sinks to -11 and stays down.
    EXPECT_EQ(s().slot(4).hp, -10 + (-2) + 1);
    EXPECT_TRUE(said("テキ3が生き返った"));

    s().attr_sun = 9;
    s().attr_water = 3;
    // Event 4 swaps the two attributes, which is why they start with different values, and leaves
    // no target selected.
    force({4});
    cast(14, 1);
    EXPECT_EQ(s().attr_sun, 3);
    EXPECT_EQ(s().attr_water, 9);
    EXPECT_EQ(s().target_slot, 0);
}

} // namespace
