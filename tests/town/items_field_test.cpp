/*
 * Checks the items that work only in a battle (type 32) or while walking a dungeon (type 35),
 * where the record's value selects the effect. Each test first sets the scene with meet_enemy or
 * enter_dungeon, then uses a record through own_and_use. Used in the wrong place, such an item is
 * refused and kept.
 */
#include "items_fixture.h"

#include "dungeon/enter_dungeon.h"
#include "progress/status_refresh.h"

using namespace verusora;

namespace {

struct FieldItems : test::ItemsTest {
    void SetUp() override {
        test::ItemsTest::SetUp();
        s.item_owned.fill(0);
    }
    // An enemy in slot 2 shows its panel, as in a battle.
    void meet_enemy() {
        EnemySlot& e = s.slot(2);
        e.name = "スライム", e.hp = 5, e.max_hp = 5, e.status = status_none;
        // Filling the slot changes only the state; the refresh brings up the panel, so it has to
        // come after.
        status_refresh(g);
        ASSERT_TRUE(g.form.e_state2.visible);
    }
};

TEST_F(FieldItems, BattleAndDungeonItemsRefuseElsewhere) {
    struct Case {
        int32_t type;
        const char* message;
    };
    const Case cases[] = {
        {32, "このアイテムは戦闘中のみ使用可能です"},
        {35, "このアイテムはダンジョン内を移動中のみ使用可能です"},
    };
    for (const Case& c : cases) {
        own_and_use(120, c.type, 1);
        EXPECT_EQ(fx.platform.sounds.end()[-2], "0:item.wav");
        EXPECT_EQ(last_sound(), "0:off1.wav");
        EXPECT_EQ(g.form.moji_l.font.color, message_plain);
        EXPECT_EQ(last_message(), c.message);
        EXPECT_EQ(s.item_owned[120], 1);
    }
    // Walking a dungeon is not a battle, and a battle hides the dungeon readout.
    enter_dungeon(g, 2);
    // The refused 120 is still owned under the same name, so 121 is needed for the new record to
    // be the one picked.
    own_and_use(121, 32, 1);
    EXPECT_EQ(last_message(), "このアイテムは戦闘中のみ使用可能です");
}

TEST_F(FieldItems, BattleItemsByValue) {
    meet_enemy();
    struct Case {
        int32_t value, status;
        const char* result;
    };
    const Case cases[] = {
        {1, status_none, "ステータスが初期状態に戻った"},
        {2, status_healing, "【癒し】状態になった！"},
        {3, status_reflection, "魔法の壁を作り出した！"},
        {9, status_poison, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Starting from poison makes each change visible, including value 1, which clears it.
        // Value 9 has no effect, so the poison stays and the result is empty, yet the item is
        // spent.
        s.hero_status = status_poison;
        own_and_use(120, 32, c.value);
        EXPECT_EQ(s.hero_status, c.status);
        EXPECT_EQ(messages().end()[-2], "試しの品を使用した。");
        EXPECT_EQ(last_message(), c.result);
        EXPECT_EQ(s.item_owned[120], 0);
    }
    // The button must be hidden beforehand, or finding it visible after the use would prove
    // nothing.
    ASSERT_FALSE(g.form.binta_kingdom_button.visible);
    own_and_use(120, 32, 0);
    EXPECT_TRUE(g.form.binta_kingdom_button.visible);
    EXPECT_EQ(last_message(), "【奥儀ビンタ・キングダム】が使えるようになった！");
}

TEST_F(FieldItems, WarpsStopOneKilometreBeforeTheBoss) {
    enter_dungeon(g, 2);
    ASSERT_EQ(s.dungeon_length, 30);
    struct Case {
        int32_t value, from, to;
        const char* result;
    };
    // Values 0, 1 and 2 warp 10, 20 and 30 km, but never past 29 in this dungeon of 30. From 1, 10
    // km leads to 11, while 30 km would lead to 31 and is cut to 29. The message names the full
    // distance even when the hero does not move, as from 29.
    const Case cases[] = {
        {0, 1, 11, "ダンジョンをワープして10Km進んだ！"},
        {1, 5, 25, "ダンジョンをワープして20Km進んだ！"},
        {2, 1, 29, "ダンジョンをワープして30Km進んだ！"},
        {0, 25, 29, "ダンジョンをワープして10Km進んだ！"},
        {0, 29, 29, "ダンジョンをワープして10Km進んだ！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " from " + std::to_string(c.from));
        s.dungeon_distance = c.from;
        own_and_use(120, 35, c.value);
        EXPECT_EQ(s.dungeon_distance, c.to);
        EXPECT_EQ(messages().end()[-2], "試しの品を使用した。");
        EXPECT_EQ(last_message(), c.result);
    }
    // The readout is redrawn from the state, and 30 - 29 leaves 1 km.
    status_refresh(g);
    EXPECT_EQ(g.form.d_state.caption, "星くずの丘\r残り距離：1km");
}

TEST_F(FieldItems, TheLureCallsTheExtraEnemyAndTheRopeLeaves) {
    enter_dungeon(g, 2);
    own_and_use(120, 35, 3);
    EXPECT_EQ(s.extra_enemy_rate, 1);
    EXPECT_EQ(last_message(), "Extraエネミー遭遇率が一時的に上昇した！");
    // Value 4 is the way out: the map returns, both dungeon displays go, and the leaving line
    // comes before the item's result.
    own_and_use(121, 35, 4);
    EXPECT_TRUE(g.form.map_box.visible);
    EXPECT_FALSE(g.form.d_state.visible);
    EXPECT_FALSE(g.form.danjyon_box.visible);
    EXPECT_EQ(std::vector<std::string>(messages().end() - 2, messages().end()),
              (std::vector<std::string>{"････リリア・シシは星くずの丘から地上へ出た",
                                        "ダンジョンを脱出した！"}));
    EXPECT_EQ(s.item_owned[121], 0);
}

} // namespace
