/*
 * Plays the special techniques 20 to 25 through run_technique with scripted random draws and
 * checks the state, the enemy and the messages that result. The values passed to force are
 * consumed in order, so each list fixes how many draws a technique makes and in which sequence. A
 * draw added, dropped or moved in the battle code shifts all later values and shows up here as a
 * wrong outcome. The fixture's target and use helpers set up the enemy, the level and the
 * selection before each run.
 */
#include "battle2_fixture.h"

#include "battle/technique_runs.h"
#include "battle/tokushu.h"
#include "battle/turns.h"

using namespace verusora;

namespace {

struct Special : test::Battle2Fixture {
    // Writes the level and the selection into the state first, since run_technique is handed only
    // the number. Its return value is passed on for the tests that check who goes on with the
    // turn.
    bool use(int t, int level) {
        s().technique_level(t) = static_cast<uint8_t>(level);
        s().selected_technique = static_cast<uint8_t>(t);
        return run_technique(g(), t);
    }
    // Returns a reference to the enemy's slot, so a test can read the outcome through it after the
    // use.
    EnemySlot& target(int32_t hp = 100) {
        EnemySlot& e = lone_enemy(hp);
        s().target_slot = 1;
        return e;
    }
};

TEST_F(Special, TheftTakesOneItemPerEnemy) {
    auto& items = game->tables.item_table;
    for (int i = 0; i < 256; ++i) items[i].name.clear();
    items[17].name = "ナイフ";
    items[18].name = "フォーク";
    EnemySlot& e = target();
    force({1, 3, 17});
    use(20, 1);
    EXPECT_EQ(s().item_owned[17], 1);
    EXPECT_EQ(e.stealable, 0);
    EXPECT_EQ(platform.messages.back(), "↓\r↓\r↓\r【ナイフ】を盗んだ");
    // Item 18 has a name and the enemy is the one just robbed, so the empty result shows that one
    // theft is all it yields.
    force({5, 18});
    use(20, 1);
    EXPECT_EQ(s().item_owned[18], 0);
    EXPECT_EQ(platform.messages.back(), "↓\r↓\r↓\r何も持ってなかった！");
}

TEST_F(Special, TheftGivesUpWhenNoItemHasAName) {
    auto& items = game->tables.item_table;
    for (int i = 0; i < 256; ++i) items[i].name.clear();
    target();
    force({1});
    use(20, 1); // 1 + 300 draws, all nameless
    EXPECT_EQ(platform.messages.back(), "↓\r↓\r↓\r何も持ってなかった！");
    items[40].name = "ハシ";
    force({7});
    // After the first draw of 7 come 299 nines and then 40, which makes exactly 300 redraws, the
    // last of them the only named item.
    for (int i = 0; i < 299; ++i) game->random.force(9);
    game->random.force(40);
    EXPECT_EQ(steal_draw(g(), 300), 40); // the 300th redraw still counts
}

TEST_F(Special, TheftOfMpTakesAtMostWhatTheEnemyHas) {
    EnemySlot& e = target();
    e.max_mp = 40;
    e.mp = 3;
    s().hero_max_mp = 50;
    s().hero_mp = 0;
    // The hero has room for 50 MP, so the enemy's own 3 MP is what limits the theft, and both
    // sides move by that amount.
    force({4, 50});
    use(20, 1);
    EXPECT_EQ(s().hero_mp, 3);
    EXPECT_EQ(e.mp, 0);
    EXPECT_EQ(platform.messages.back(), "Ｍｐを3盗んだ！");
}

TEST_F(Special, CryingOpensStrongerAnswersWithTheLevel) {
    target();
    force({1, 0});
    use(21, 1);
    EXPECT_EQ(platform.messages.back(), "【癒し】状態になった");
    EXPECT_EQ(s().hero_status, status_healing);
    // A forced value outside the range of its draw throws, so the exception proves that outcome 2
    // cannot come up at level 1.
    EXPECT_THROW(
        {
            force({0, 2});
            use(21, 1);
        },
        forced_random_error); // level 1 draws from two outcomes only
    // The throw may leave forced values queued, and the next use would take them as its own first
    // draws.
    game->random.clear_forced();
    EnemySlot& e = target();
    force({0, 6});
    EXPECT_TRUE(use(21, 10));
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(platform.messages.back(), "敵は降伏した");
}

TEST_F(Special, CryingInABossBattleHandsTheTurnOn) {
    EnemySlot& e = target();
    e.job = 0;
    s().boss_battle = 1;
    s().acting_enemy = 0;
    force({10});
    // The enemy's attack is announced within this same call, so false comes back after the turn
    // has already passed on.
    EXPECT_FALSE(use(21, 10));
    EXPECT_TRUE(said("泣く＞ボス戦では効果無効"));
    EXPECT_TRUE(said("テキ1の攻撃"));
}

TEST_F(Special, CardOfAJobPastFortyIsCard808) {
    EnemySlot& e = target();
    e.job = 45;
    game->tables.item_table[808].name = "ラストカード";
    force({0});
    use(22, 10);
    EXPECT_TRUE(said("成功確率60％\r↓\r↓\r↓"));
    EXPECT_EQ(s().item_owned[808], 1);
    EXPECT_EQ(e.hp, 0);
    EXPECT_EQ(platform.messages.back(), "「ラストカード」を入手した!");
    // Job 40 is the edge of the rule: the same level and draw leave this enemy unhurt and raise
    // the hero's HP from 10 to 13.
    EnemySlot& again = target();
    again.job = 40;
    s().hero_hp = 10;
    force({0});
    use(22, 10);
    EXPECT_EQ(again.hp, 100);
    EXPECT_EQ(s().hero_hp, 13);
}

TEST_F(Special, EatingShowsTheMissChanceAndTastes) {
    EnemySlot& e = target(90);
    force({0});
    use(23, 4);
    EXPECT_TRUE(said("ミナはテキ1の体を食べた！\r\r失敗確率：20％"));
    EXPECT_EQ(platform.messages.back(), "食べ損ねた！");
    // At a 20% miss chance draw 0 misses and draw 1 already bites; the second draw, 7, picks the
    // taste that raises luck.
    force({1, 7});
    use(23, 4);
    EXPECT_EQ(e.hp, 90 - 29);
    EXPECT_EQ(s().luck, 1);
    EXPECT_EQ(platform.messages.back(), "【運】が1上がった");
}

TEST_F(Special, NewSoulsMultiplyUpToTheirLimits) {
    struct Case {
        int roll;
        int32_t before, after;
        const char* name;
        int32_t effect;
    };
    // Each pair straddles a limit that keeps the product inside int32_t. 1050000000 still doubles
    // to 2100000000, while one more only gains 10000; 700000000 triples to 2100000000, while one
    // more only gains 20000. Roll 9 divides instead, 100 to 33.
    const Case cases[] = {
        {0, 1050000000, 2100000000, "獣神ｲﾘｭｰｶﾞ", 64},
        {5, 1050000001, 1050010001, "獣神ｲﾘｭｰｶﾞ", 64},
        {6, 700000000, 2100000000, "僕達の未来", 49},
        {7, 700000001, 700020001, "僕達の未来", 49},
        {8, 500000000, 2000000000, "闇に瞬く光", 44},
        {9, 100, 33, "幼い残虐", 50},
    };
    for (const Case& c : cases) {
        s().spirit_value = c.before;
        new_soul(g(), c.roll);
        EXPECT_EQ(s().spirit_value, c.after) << c.roll;
        EXPECT_EQ(s().spirit_name, c.name);
        EXPECT_EQ(s().spirit_effect, c.effect);
    }
}

TEST_F(Special, SupernovaSeeksALivingEnemyAHundredTimes) {
    lone_enemy().hp = 0;
    enemy(4, 50000);
    s().slot(4).max_hp = 100000;
    std::vector<int32_t> draws = {0, 0}; // stars: event 0, then the nova
    for (int i = 0; i < 100; ++i) draws.push_back(0);
    // The draw counts slots from 0: a hundred zeros hit the dead slot 1, then 3 reaches slot 4 on
    // the 101st draw.
    draws.push_back(3);
    for (int32_t v : draws) game->random.force(v);
    use(24, 1);
    EXPECT_EQ(s().slot(4).hp, 50000 - 9999);
    for (int32_t v : {0, 0}) game->random.force(v);
    // Now all 101 draws hit the dead slot, so the search ends without a target although slot 4 is
    // still alive.
    for (int i = 0; i < 101; ++i) game->random.force(0);
    use(24, 1);
    EXPECT_EQ(platform.messages.back(), "・・・・失敗");
}

TEST_F(Special, KreuzCrossAgainstEarthLowersTheSpiritFirst) {
    EnemySlot& e = target(500);
    e.attribute = 4;
    s().spirit_value = 100;
    s().current_class = 7;
    force({1});
    use(25, 1);
    EXPECT_TRUE(said("特殊効果\r↓\r↓\r↓精霊値が20down！"));
    EXPECT_EQ(s().spirit_value, 80);
    EXPECT_EQ(e.hp, 500 - 1); // (6 x 1 + 1) div 10, raised to 1
}

} // namespace
