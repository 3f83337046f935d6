/*
 * Checks what end_battle pays out and where it leaves the hero. The flags boss_battle and
 * extra_battle, together with dungeon_number, choose the reward. A dungeon boss leads back to the
 * map, the tower boss to the ending, and an extra enemy or a flight back into the dungeon.
 */
#include "battle_fixture.h"

#include "battle/battle_end.h"
#include "progress/status_refresh.h"

using namespace verusora;

namespace {

using BattleEnd = test::BattleFixture;

TEST_F(BattleEnd, FirstBossPaysGoldOpensTheNextMapAndLeaves) {
    s().hero_level = 10;
    s().boss_battle = 1;
    s().dungeon_number = 2;
    s().stars = 0;
    end_battle(g());
    EXPECT_EQ(s().money, 500);
    EXPECT_TRUE(said("金塊500円を発見した"));
    EXPECT_EQ(s().map_unlocked[3], 1);
    EXPECT_EQ(s().boss_battle, 0);
    EXPECT_EQ(s().plant_growth, 1);
    EXPECT_TRUE(f().map_box.visible);
    EXPECT_FALSE(f().danjyon_box.visible);
    EXPECT_TRUE(std::filesystem::exists(dir / "dat" / "10.wav"));
    // The unlock is a number in the state; the map button is checked after the refresh that
    // follows it.
    status_refresh(g());
    EXPECT_TRUE(f().map3.visible);
}

TEST_F(BattleEnd, ExtraEnemyOfTheFirstDungeonMayGiveItsRareItemAndAlwaysGold) {
    s().extra_battle = 1;
    s().dungeon_number = 2;
    // The draw of 0 wins the rare item. The gold is expected as well, not in its place.
    force({0});
    end_battle(g());
    EXPECT_EQ(s().item_owned[310], 1);
    EXPECT_EQ(s().money, 3000);
    EXPECT_TRUE(said("金塊3000円を手に入れた！"));
    EXPECT_EQ(s().extra_battle, 0);
    EXPECT_TRUE(f().danjyon_box.visible);
}

TEST_F(BattleEnd, TowerBossClearsTheGameWithTheNoMissTitleOnce) {
    for (int deaths : {0, 1}) {
        // Reset for each round, or the title won without deaths would still be set in the round
        // with one.
        s().title_flags[4] = 0;
        s().death_count = deaths;
        s().boss_battle = 1;
        s().dungeon_number = 7;
        platform.messages.clear();
        force({2});
        end_battle(g());
        EXPECT_TRUE(said("クリア！！！"));
        EXPECT_EQ(s().title_flags[4], deaths == 0 ? 1 : 0);
        EXPECT_EQ(said("称号【不死身伝説】が授与された！"), deaths == 0);
        // Unlike after the first boss, the flag stays set here, and the ending is shown in place
        // of the map.
        EXPECT_EQ(s().boss_battle, 1);
        EXPECT_EQ(s().map_unlocked[8], 1);
        EXPECT_TRUE(f().end_box.visible);
        EXPECT_FALSE(f().map_box.visible);
    }
}

TEST_F(BattleEnd, LuckyFlightAlwaysSucceedsFromANormalBattle) {
    enemy(1, 50);
    s().luck = 25;
    f().battle_box.show();
    // Goes through the button, so its binding is tested together with the flight.
    f().flee_button.on_click();
    EXPECT_EQ(s().hero_exp, 10);
    EXPECT_EQ(s().flee_count, 1);
    // An empty name marks the slot as free.
    EXPECT_TRUE(s().slot(1).name.empty());
    EXPECT_TRUE(f().danjyon_box.visible);
}

TEST_F(BattleEnd, SecretButtonsAreHiddenAndTheGaugeEmptied) {
    s().special_gauge = 40;
    f().soldin_dekopin_button.show();
    f().binta_kingdom_button.show();
    end_battle(g());
    EXPECT_EQ(s().special_gauge, 0);
    EXPECT_FALSE(f().soldin_dekopin_button.visible);
    EXPECT_FALSE(f().binta_kingdom_button.visible);
}

} // namespace
