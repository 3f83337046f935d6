/*
 * Plays dungeon walking through button clicks and direct handler calls, with the random draws
 * queued beforehand so each branch is chosen by number. A test sets up state through s(), queues
 * draws in the order the code will take them, acts, then checks state, button visibility and
 * messages. Googletest builds a fresh fixture for each test, but the cases looped inside one test
 * share the same game. Those loops therefore restore what the previous case changed, and a draw
 * left in the queue would steer the next call.
 */
#include "battle_fixture.h"

#include "world/dungeon_events.h"
#include "world/walking.h"

using namespace verusora;

namespace {

using Walking = test::BattleFixture;

// Draw 30 brings no event, so only the step's own bookkeeping shows: extra_enemy_rate climbs by
// one, 29 to 30, and the lifespan warning stays hidden.
TEST_F(Walking, AStepCostsLifespanAndAQuietDrawDoesNothing) {
    s().extra_enemy_rate = 29;
    force({30});
    f().advance_button.on_click();
    EXPECT_EQ(s().dungeon_distance, 2);
    EXPECT_EQ(s().lifespan, 119);
    EXPECT_EQ(s().extra_enemy_rate, 30);
    EXPECT_FALSE(f().moji_l2.visible);
}

// The step that uses up the last lifespan already pays the penalty: spirit goes 5 to 4 on the
// first click and 4 to 3 on the second. Hp starts at its floor of 1 and must stay there, and
// lifespan must stop at 0 rather than go negative.
TEST_F(Walking, NoLifespanLeftCostsHpAndSpiritDownToOne) {
    s().lifespan = 1;
    s().hero_hp = 1;
    s().spirit_value = 5;
    force({30, 30});
    f().advance_button.on_click();
    f().advance_button.on_click();
    EXPECT_EQ(s().lifespan, 0);
    EXPECT_EQ(s().hero_hp, 1);
    EXPECT_EQ(s().spirit_value, 3);
    EXPECT_TRUE(f().moji_l2.visible);
    EXPECT_EQ(f().moji_l2.caption, "寿命が0です＞Hp,精霊-1");
}

TEST_F(Walking, FlashesShowTheirEventButtons) {
    struct Case {
        int32_t draw;
        Control MainForm::*button;
    } cases[] = {{9, &MainForm::sira_b},
                 {12, &MainForm::sira_b},
                 {13, &MainForm::wana_b},
                 {15, &MainForm::d_wana_b},
                 {17, &MainForm::sira2_b}};
    for (const Case& c : cases) {
        // A trap button still showing from the case before would go off in place of the next step,
        // and the forced draw would then pick a trap outcome instead of a flash.
        f().wana_b.hide();
        f().d_wana_b.hide();
        force({c.draw});
        f().advance_button.on_click();
        EXPECT_TRUE((f().*c.button).visible) << c.draw;
    }
}

// An ignored trap goes off instead of the step: nothing of the step happens.
TEST_F(Walking, TrapOutcomeTakesThePlaceOfTheStep) {
    struct Case {
        Control MainForm::*button;
        int32_t draw;
    } cases[] = {{&MainForm::wana_b, 0}, {&MainForm::d_wana_b, 6}};
    // Both values are set once, outside the loop, because each case cuts a different one: draw 0
    // halves hp from 60 to 30, draw 6 from the box wipes the spirit effect from 40 to 0.
    s().hero_hp = 60;
    s().spirit_effect = 40;
    for (const Case& c : cases) {
        s().dungeon_distance = 5;
        s().lifespan = 80;
        s().extra_enemy_rate = 12;
        (f().*c.button).show();
        force({c.draw});
        f().advance_button.on_click();
        EXPECT_FALSE((f().*c.button).visible);
        EXPECT_EQ(s().dungeon_distance, 5);
        EXPECT_EQ(s().lifespan, 80);
        EXPECT_EQ(s().extra_enemy_rate, 12);
        // An empty queue shows that the outcome used the single forced draw, and the unchanged
        // distance, lifespan and rate show that no step followed it.
        EXPECT_EQ(g().random.forced_left(), 0u);
    }
    EXPECT_EQ(s().hero_hp, 30);      // the foot trap
    EXPECT_EQ(s().spirit_effect, 0); // the heart trap of the box
    EXPECT_TRUE(said("ミナは足をケガした。\r↓\rHpが半分になってしまった"));
    EXPECT_TRUE(said("ミナは心を大ケガした。\r↓\r精霊効果が消滅した"));
}

// Every outcome of both traps: what it cuts and what it says; the box cuts deeper.
TEST_F(Walking, TrapOutcomesBySeverity) {
    struct Case {
        bool box;
        int32_t draw;
        int32_t GameState::*field;
        int32_t after;
        const char* said;
    } cases[] = {
        {false, 0, &GameState::hero_hp, 30, "ミナは足をケガした。\r↓\rHpが半分になってしまった"},
        {false, 1, &GameState::hero_mp, 30, "ミナは頭をケガした。\r↓\rMpが半分になってしまった"},
        {false, 2, &GameState::hero_hp, 60, "ミナは素早くかわした。"},
        {false, 3, &GameState::hero_exp, 30,
         "ミナは腕をケガした。\r↓\r経験値が半分になってしまった"},
        {false, 5, &GameState::spirit_value, 30, "ミナは胸をケガした。\r↓\r精霊達が半分減少した"},
        {true, 0, &GameState::hero_hp, 20, "ミナは足を大ケガした。\r↓\rHpが1/3になってしまった"},
        {true, 1, &GameState::hero_mp, 20, "ミナは頭を大ケガした。\r↓\rMpが1/3になってしまった"},
        {true, 3, &GameState::hero_exp, 20,
         "ミナは腕を大ケガした。\r↓\r経験値が1/3になってしまった"},
        {true, 5, &GameState::spirit_value, 20, "ミナは胸を大ケガした。\r↓\r精霊達が2/3減少した"},
    };
    for (const Case& c : cases) {
        // Every stat restarts at 60, which divides evenly both ways: the plain trap's half leaves
        // 30 and the box's third leaves 20. Draw 2 is the dodge, so hp stays 60.
        s().hero_hp = s().hero_max_hp = 60;
        s().hero_mp = s().hero_max_mp = 60;
        s().hero_exp = s().spirit_value = 60;
        force({c.draw});
        c.box ? trap_box_outcome(g()) : trap_outcome(g());
        EXPECT_EQ(s().*c.field, c.after) << c.box << " " << c.draw;
        EXPECT_EQ(platform.messages.back(), c.said) << c.box << " " << c.draw;
    }
    // Money: 10..99 yen dropped, twice that from a box.
    for (bool box : {false, true}) {
        // Draw 4 picks the stumble and the next draw sets the sum: 10 + 20 = 30 yen, doubled to 60
        // for the box.
        s().money = 1000;
        force({4, 20});
        box ? trap_box_outcome(g()) : trap_outcome(g());
        const int32_t lost = box ? 60 : 30;
        EXPECT_EQ(s().money, 1000 - lost);
        EXPECT_EQ(platform.messages.back(),
                  "ミナはつまづいた。\r↓\rお金を" + std::to_string(lost) + "円落としてしまった");
    }
}

// Walking back costs lifespan like a step forward. Reaching distance 0 closes the dungeon, hides
// the pending event button and returns to the map; for the save, only the file's existence is
// checked.
TEST_F(Walking, GoingBackFromTheFirstKilometreLeavesAndSaves) {
    f().danjyon_box.show();
    f().sira_b.show();
    f().go_back_button.on_click();
    EXPECT_EQ(s().dungeon_distance, 0);
    EXPECT_EQ(s().lifespan, 119);
    EXPECT_FALSE(f().sira_b.visible);
    EXPECT_FALSE(f().danjyon_box.visible);
    EXPECT_TRUE(f().map_box.visible);
    EXPECT_TRUE(std::filesystem::exists(dir / "dat" / "10.wav"));
    EXPECT_EQ(platform.messages.back(), "････ミナは星くずの丘から地上へ出た");
    EXPECT_EQ(s().message_delay_ms, 250);
}

// The wall's shortcut stops one kilometre before the boss; too near the end it is blank.
TEST_F(Walking, ShortcutNeverReachesTheBoss) {
    // The first draw, 0, picks the shortcut and the second adds to a base of 10 km, capped at
    // length - 1. So 5 + 10 + 9 = 24, while 15 + 10 + 9 = 34 is cut to 29; 19 + 10 + 0 lands on 29
    // exactly.
    struct Case {
        int32_t length, distance, draw, after;
    } cases[] = {{30, 5, 9, 24}, {30, 15, 9, 29}, {30, 19, 0, 29}, {200, 1, 0, 11}};
    for (const Case& c : cases) {
        s().dungeon_length = c.length;
        s().dungeon_distance = c.distance;
        s().lifespan = 80;
        force({0, c.draw});
        look_click(g());
        EXPECT_EQ(s().dungeon_distance, c.after) << c.distance;
        EXPECT_EQ(s().lifespan, 80);
    }
    s().dungeon_length = 30;
    s().dungeon_distance = 20; // 10 km left
    force({6});
    look_click(g());
    EXPECT_EQ(s().dungeon_distance, 20);
    EXPECT_EQ(platform.messages.back(), "何も書いていなかった・・・・");
}

// Draw 10 selects the hint, which drops the rate from 30 to 1. The name is set first because the
// message quotes it.
TEST_F(Walking, HintBringsTheExtraEnemyNear) {
    s().dungeon_extra.name = "バンバ・エンヤ";
    s().extra_enemy_rate = 30;
    force({10});
    look_click(g());
    EXPECT_EQ(s().extra_enemy_rate, 1);
    EXPECT_TRUE(said("『この近くに、「バンバ・エンヤ」がいるらしい』\r\r　　　　　　　　林より"));
}

// With every ordinary find owned, the picks give up after their draw limits.
TEST_F(Walking, ItemPicksGiveUpAfterTheirDrawLimits) {
    for (int i = 0; i < 256; ++i) s().item_owned[i] = 1;
    struct Case {
        int limit;
    } cases[] = {{300}, {253}};
    for (const Case& c : cases) {
        // The limit is inclusive, so limit + 1 draws are queued: 301 for 300 and 254 for 253. The
        // modulo keeps each draw a valid item index, 256 wrapping to 0.
        for (int i = 0; i <= c.limit; ++i) g().random.force(i % 256);
        g().random.force(1); // left for the next draw
        EXPECT_EQ(ordinary_item_pick(g(), c.limit), -1);
        EXPECT_EQ(g().random.forced_left(), 1u);
        // Removes the sentinel draw, which would otherwise be the first one taken by the next
        // case.
        g().random.clear_forced();
    }
    for (int i = 0; i <= 300; ++i) g().random.force(i % 256);
    search_click(g());
    EXPECT_EQ(platform.messages.back(), "↓\r↓\r何も無かった････");
    force({1}); // the trap box opens
    // The box uses the shorter limit: one draw to open, then 254 for the pick, which must empty
    // the queue.
    for (int i = 0; i <= 253; ++i) g().random.force(i % 256);
    trap_box_click(g());
    EXPECT_EQ(g().random.forced_left(), 0u);
    EXPECT_EQ(platform.messages.back(), "↓\r↓\r何も無かった････");
    EXPECT_EQ(s().money, 0);
    EXPECT_EQ(s().stars, 0);
}

// Clicking the trap button itself, rather than walking on, disarms it on draw 1. Experience of 95
// stops at 100 and the button disappears.
TEST_F(Walking, DisarmedTrapCapsExperienceAt100) {
    s().hero_exp = 95;
    f().wana_b.show();
    force({1});
    f().wana_b.on_click();
    EXPECT_EQ(s().hero_exp, 100);
    EXPECT_FALSE(f().wana_b.visible);
}

} // namespace
