/*
 * Checks the opening of the hero's turn: what a status does to it, what the figures and the pet
 * may do before the menu appears, and how enemy HP is repaired. Each test sets up enemies and
 * state, queues the exact random draws with force, calls open_hero_turn and then reads the state
 * and the messages. The queue is used in order, so a draw added to or taken from the turn shifts
 * the ones after it. A count of forced draws left over proves that a certain draw was not made.
 */
#include "battle2_fixture.h"

#include "battle/ally_turn.h"
#include "battle/turns.h"

using namespace verusora;

namespace {

using AllyTurn = test::Battle2Fixture;

TEST_F(AllyTurn, SealedHeroGetsOneMenuAndNoAlly) {
    struct Case {
        int32_t status, draw;
        bool attack, magic;
        int32_t status_after;
    };
    const Case cases[] = {
        {status_attack_sealed, 3, false, true, status_attack_sealed},
        {status_magic_sealed, 6, true, false, status_magic_sealed},
        {status_attack_sealed, 0, true, true, status_none},
        {status_magic_sealed, 0, true, true, status_none},
    };
    for (const Case& c : cases) {
        // Slot 1 starts below zero to show whether the repair ran: it ends at 1 if so and stays at
        // -5 if the hero is sealed. Slot 2 is an enemy with HP left.
        lone_enemy(-5);
        enemy(2, 40);
        s().hero_status = c.status;
        // Hidden beforehand, so that finding it visible later shows the turn itself opened it.
        f().battle_box.hide();
        force({c.draw, 1}); // the 1 is for the ally draw, which a sealed hero never reaches
        open_hero_turn(g());
        bool sealed = c.status_after != status_none;
        EXPECT_EQ(forced_left(), sealed ? 1u : 0u);
        // The unused 1 of a sealed case would otherwise be the first draw of the next case.
        game->random.clear_forced();
        EXPECT_EQ(f().attack_menu_button.visible, c.attack);
        EXPECT_EQ(f().magic_menu_button.visible, c.magic);
        EXPECT_TRUE(f().battle_box.visible);
        EXPECT_EQ(s().hero_status, c.status_after);
        EXPECT_EQ(s().slot(1).hp, sealed ? -5 : 1); // the HP repair is skipped when sealed
        EXPECT_EQ(platform.messages.back(), "ミナの攻撃");
    }
    EXPECT_TRUE(said("ミナは攻撃技が使えるようになった"));
    EXPECT_TRUE(said("ミナは魔法が使えるようになった"));
}

TEST_F(AllyTurn, SleepingHeroLosesTheTurnToTheEnemies) {
    EnemySlot& e = lone_enemy();
    e.job = 0;
    s().hero_status = status_sleep;
    s().acting_enemy = 0; // as the sequencer leaves it
    std::size_t from = mark();
    force({1, 10, 0}); // still asleep; the enemy misses; the hero wakes
    open_hero_turn(g());
    auto said = said_since(from);
    // Stops the test before the indexing below could run past the end of a short list.
    ASSERT_GE(said.size(), 5u);
    EXPECT_EQ(said[0], "ミナは眠っている････");
    EXPECT_EQ(said[1], "テキ1の攻撃");
    EXPECT_EQ(said[3], "ミナは目を覚ました！");
    // The turn comes full circle within the one call: the enemies act, the hero wakes, and his own
    // turn is announced last.
    EXPECT_EQ(said.back(), "ミナの攻撃");
    EXPECT_EQ(s().hero_status, status_none);
}

TEST_F(AllyTurn, PoisonNeverTakesTheLastHp) {
    lone_enemy();
    s().hero_status = status_poison;
    s().hero_hp = 3;
    force({2, 1});
    open_hero_turn(g());
    // Falls from 3 to 1 and no lower, and the message has to name 0 as the damage.
    EXPECT_EQ(s().hero_hp, 1);
    EXPECT_TRUE(said("ミナは毒に苦しんでいる････\r＞0のダメージ"));
}

TEST_F(AllyTurn, FigureRedrawGivesUpAfterTenRedraws) {
    lone_enemy();
    figures_can_act();
    // Figures 1 to 10 are items 35 to 44, and a draw of n means figure n + 1. Figure 5 is thus
    // item 39 and is found by a draw of 4.
    s().item_owned[39] = 1; // figure 5, 優しさの傷跡
    s().item_owned[300] = 1;
    s().pet_friendship = 30;
    // The figure draw hits; eleven draws of figure 1 find nothing, and the pet gets no chance.
    force({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7});
    open_hero_turn(g());
    // The 7 still queued shows that giving up on the figures ends the allies' part without a draw
    // for the pet.
    EXPECT_EQ(forced_left(), 1u);
    game->random.clear_forced();
    EXPECT_EQ(s().hero_status, status_none);
    // Ten misses, then the last redraw finds figure 5.
    force({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4});
    open_hero_turn(g());
    EXPECT_EQ(s().hero_status, status_healing);
    EXPECT_TRUE(said("【優しさの傷跡】\r↓\r↓\rミナを癒し状態にした"));
}

TEST_F(AllyTurn, FiguresAndPetNeverFellAnEnemy) {
    figures_can_act();
    for (int item = 35; item <= 44; ++item) s().item_owned[item] = 1;
    s().hero_level = 90;
    s().pet_name = "ポチ";
    s().pet_strength = 50;
    s().pet_wisdom = 10;
    s().pet_life = 20;
    s().pet_friendship = 30;
    // hp_after holds for both enemies. In the draws a first 0 lets a figure act and the second
    // number picks it; a first 1 passes the figures by, and then the fourth number picks the pet's
    // move and the fifth decides whether it tires.
    struct Case {
        const char* what;
        std::vector<int32_t> draws;
        int32_t hp_after;
    };
    const Case cases[] = {
        {"スターソード", {0, 0}, 1},
        {"ｍ刻印 lifts 1 to 2", {0, 8}, 2},
        {"pet's kick", {1, 0, 0, 0, 0}, 1},
        {"pet's flash", {1, 0, 0, 8, 0}, 1},
        {"pet's beast soul", {1, 0, 0, 9, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both enemies start at 1 HP, so a single point of damage from an ally would show.
        lone_enemy(1);
        enemy(2, 1);
        s().item_owned[300] = 1;
        for (int32_t v : c.draws) game->random.force(v);
        open_hero_turn(g());
        // Each case lists just the draws its move needs, no more and no fewer.
        EXPECT_EQ(forced_left(), 0u);
        game->random.clear_forced();
        EXPECT_EQ(s().slot(1).hp, c.hp_after);
        EXPECT_EQ(s().slot(2).hp, c.hp_after);
    }
    EXPECT_TRUE(said("0ダメージ与えた"));
}

TEST_F(AllyTurn, PetCareSaysWhatItRestores) {
    lone_enemy();
    s().item_owned[300] = 1;
    s().pet_strength = 7;
    s().pet_wisdom = 10;
    s().pet_life = 20;
    s().pet_friendship = 30;
    s().hero_max_hp = 200;
    s().hero_hp = 30;
    s().hero_max_mp = 200;
    s().hero_mp = 0;
    s().hero_status = status_poison;
    // One number longer than the second turn's list below, because poison takes a draw of its own
    // first. The care also cures the poison, so the second turn has no such draw.
    force({1, 1, 0, 0, 3, 0});
    open_hero_turn(g()); // poison first: 1 + 200 div 11 = 19, leaving 11
    EXPECT_EQ(s().hero_hp, 11 + 70);
    EXPECT_EQ(s().hero_status, status_none);
    EXPECT_TRUE(said("【なでなで】\r↓\r↓\rミナのHpを70回復させた"));
    force({1, 0, 0, 7, 0});
    open_hero_turn(g());
    EXPECT_EQ(s().hero_mp, 70);
    EXPECT_TRUE(said("【首をかしげる】\r↓\r↓\rミナのMp70回復させた"));
}

TEST_F(AllyTurn, PetDiesOfTirednessAndLeavesItsKeepsakeOnce) {
    // The second round hands the pet back but leaves item 319 owned, so the pet can die twice
    // while its keepsake is announced once.
    for (int round = 0; round < 2; ++round) {
        lone_enemy();
        s().item_owned[300] = 1;
        s().pet_name = "ポチ";
        s().pet_wisdom = 2;
        s().pet_life = 1;
        s().pet_friendship = 30;
        force({1, 0, 0, 1, 2}); // pet acts, plays (draw 1), then tires on 2
        open_hero_turn(g());
        EXPECT_EQ(forced_left(), 0u);
        EXPECT_EQ(s().item_owned[300], 0);
        EXPECT_EQ(s().item_owned[319], 1);
    }
    // The count compares whole messages: the bare sentence is not found, the one with the arrows
    // is found once per round.
    EXPECT_EQ(count_said("ポチちゃんは息絶えてしまった・・・・"), 0u);
    EXPECT_EQ(count_said("↓\r↓\r↓\rポチちゃんは息絶えてしまった・・・・"), 2u);
    EXPECT_EQ(count_said("「ヂャウの形見」を入手した"), 1u);
}

// Only an HP below zero on an enemy that isn't marked dead is set to 1. Exactly 0 stays 0, and the
// dead one keeps its -7.
TEST_F(AllyTurn, RepairBringsBackOnlyNegativeHp) {
    lone_enemy(-5);
    enemy(2, 0);
    enemy(3, -7).status = status_dead;
    repair_enemy_hp(s());
    EXPECT_EQ(s().slot(1).hp, 1);
    EXPECT_EQ(s().slot(2).hp, 0);
    EXPECT_EQ(s().slot(3).hp, -7);
}

} // namespace
