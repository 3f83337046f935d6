/*
 * Checks entry into dungeons from the map, the table behind it, and the way through the town
 * menus. Most tests fire click events at a started game and read the result from the form, the
 * state and a fake platform that records messages, sounds, error boxes and elapsed time. Entry
 * depends on the save succeeding, so one test reads the file back and another makes the write
 * fail.
 */
#include "started_game.h"

#include "dungeon/dungeon_table.h"
#include "dungeon/enter_dungeon.h"
#include "progress/status_refresh.h"
#include "shell/events.h"
#include "shell/start_up.h"
#include "state/save_file.h"
#include "state/text_file.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

// The base class is constructed before this member, so the scratch path is ready when dir copies
// it.
struct World : test::StartedGame {
    std::filesystem::path dir = scratch.path();
};

} // namespace

TEST_F(World, EnteringSavesFirstThenAnnouncesWithoutPause) {
    // A pause would add these 600 ms to the clock, which must read only 26 + 200 = 226. The 38 in
    // the sum below is the message's width: 4 half-width dots plus 17 full-width characters
    // counted twice.
    g.state.message_delay_ms = 600;
    g.state.money = 77;
    ASSERT_TRUE(fire(g, g.form.map2, Event::click));
    EXPECT_EQ(fx.platform.messages.back(), "････リリア・シシは星くずの丘に侵入した");
    EXPECT_EQ(g.state.message_delay_ms, 600);
    // 26 effect frames of 1 ms, then the message: (38 + 1) div 2 + 1 steps of 10 ms, no pause.
    EXPECT_EQ(fx.platform.clock_ms, 26 + 20 * 10);
    EXPECT_TRUE(g.form.danjyon_box.visible);
    EXPECT_FALSE(g.form.map_box.visible);
    EXPECT_EQ(g.state.dungeon_distance, 1);
    EXPECT_EQ(g.state.dungeon_length, 30);
    EXPECT_EQ(g.state.dungeon_boss.name, "ソナチネ");
    EXPECT_EQ(fx.platform.sounds.back(), "0:walk.wav");
    status_refresh(g);
    EXPECT_EQ(g.form.d_state.caption, "星くずの丘\r残り距離：29km");

    // Loading into a separate GameState proves that the values come from the file and not from the
    // running game.
    GameState saved;
    TextReader in(save_file_path(dir));
    read_save_record(saved, in);
    EXPECT_EQ(saved.money, 77);
    EXPECT_EQ(saved.hero_name, "リリア・シシ");
}

// Row 2 supplies an extra enemy; row 9 replaces the boss but leaves that extra in place.
TEST_F(World, SpecialBattleRowKeepsThePreviousExtra) {
    enter_dungeon(g, 2);
    enter_dungeon(g, 9);
    EXPECT_EQ(g.state.dungeon_extra.name, "バンバ・エンヤ");
    EXPECT_EQ(g.state.dungeon_boss.name, "スターダスト");
    status_refresh(g);
    EXPECT_EQ(g.form.d_state.caption, "幻の試合場・言い伝えの詩1\r残り距離：1km");
}

TEST_F(World, FailedSaveStopsTheEntry) {
    // Without its folder the save cannot be written; an error box appears and the map stays open.
    std::filesystem::remove_all(dir / "dat");
    fire(g, g.form.map2, Event::click);
    EXPECT_EQ(fx.platform.boxes.back().rfind("error: ", 0), 0u);
    EXPECT_TRUE(g.form.map_box.visible);
    EXPECT_FALSE(g.form.danjyon_box.visible);
}

// Valid rows run from 2 to 22, with null on either side, and each row's number must equal the key
// it is looked up by. The extra enemy is optional: row 21 has none.
TEST(DungeonTable, RowsAndTheirFoes) {
    EXPECT_EQ(dungeon_entry(1), nullptr);
    EXPECT_EQ(dungeon_entry(23), nullptr);
    EXPECT_EQ(dungeon_entry(20)->name, "You Maku Me");
    EXPECT_EQ(dungeon_entry(22)->extra->max_hp, 12345678);
    EXPECT_FALSE(dungeon_entry(21)->extra.has_value());
    EXPECT_EQ(dungeon_entry(3)->boss.speech, "天界の最後の使者があなたか。\r");
    for (int n = 2; n <= 22; ++n) EXPECT_EQ(dungeon_entry(n)->number, n);
}

// The tool shop returns to the shop menu, which needs its own exit to reach the map, whereas the
// star box goes straight back. Stars are set before either opens, since the buttons checked are
// expected on opening.
TEST_F(World, MenusLeadToTheShopsAndBack) {
    g.state.stars = 3001;
    ASSERT_TRUE(fire(g, g.form.shop_menu_button, Event::click));
    EXPECT_TRUE(g.form.shop_box.visible);
    fire(g, g.form.tool_shop_button, Event::click);
    EXPECT_TRUE(g.form.dougu_box.visible);
    EXPECT_TRUE(g.form.dougu_b2.visible);
    fire(g, g.form.leave_tool_shop_button, Event::click);
    EXPECT_TRUE(g.form.shop_box.visible);
    fire(g, g.form.leave_shop_menu_button, Event::click);
    EXPECT_TRUE(g.form.map_box.visible);
    fire(g, g.form.map0, Event::click);
    EXPECT_TRUE(g.form.star_box.visible);
    EXPECT_TRUE(g.form.s_b2.visible);
    fire(g, g.form.s_out, Event::click);
    EXPECT_TRUE(g.form.map_box.visible);
}
