/*
 * Plays the title screen and character creation by clicking the form's buttons and typing into its
 * name field. Yes/no questions take their replies from `answers`, so a reply has to be queued
 * before the click that asks. Checks then read the form, the game state and the recorded boxes,
 * sounds and music.
 */
#include "test_platform.h"

#include "shell/events.h"
#include "shell/start_up.h"
#include "text/cp932.h"
#include "title/character_creation.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

struct Title : ::testing::Test {
    test::GameFixture fx;
    Game& g = *fx.game;
    void SetUp() override { start_up(g); }
    // The ASSERT ends only this helper, not the calling test, which carries on after a failed
    // click.
    void click(Control& c) { ASSERT_TRUE(fire(g, c, Event::click)); }
};

} // namespace

// Each click turns one of the five points into 1000 money, 5000 in total. The sixth raise finds no
// point left: max HP stays at 60 and the refusal sound plays. Undo returns all five points at once
// and sets the money to 0.
TEST_F(Title, NewGameThenFivePointsThenRefusal) {
    fx.platform.answers.push_back(true);
    click(g.form.new_game_button);
    EXPECT_TRUE(g.form.name_box.visible);
    EXPECT_EQ(g.state.hero_name, "リリア・シシ");
    int32_t money = g.state.money;
    for (int i = 0; i < 5; ++i) click(g.form.raise_money_button);
    EXPECT_EQ(g.state.money, money + 5000);
    EXPECT_EQ(g.state.alloc_points, 0);
    click(g.form.raise_max_hp_button);
    EXPECT_EQ(g.state.hero_max_hp, 60);
    EXPECT_EQ(fx.platform.sounds.back(), "0:off1.wav");
    click(g.form.undo_allocation_button);
    EXPECT_EQ(g.state.alloc_points, 5);
    EXPECT_EQ(g.state.money, 0);
}

TEST_F(Title, ConfirmingTheNameOpensTheMap) {
    fx.platform.answers.push_back(true);
    click(g.form.new_game_button);
    // The name field starts empty even though the state already holds a default name, so OK asks
    // for a name first.
    click(g.form.confirm_name_button);
    EXPECT_EQ(fx.platform.boxes.back(), "名前を入力してください");
    EXPECT_TRUE(g.form.name_box.visible);
    click(g.form.default_name_button);
    EXPECT_EQ(g.form.name_e.caption, "リリア・シシ");
    // Full-width letters take two bytes each: six make 12 bytes, and the ten-byte limit leaves
    // five.
    edit_text(g, g.form.name_e, "ＡＢＣＤＥＦ"); // cut to ten bytes
    EXPECT_EQ(g.form.name_e.caption, "ＡＢＣＤＥ");
    click(g.form.raise_max_mp_button);
    fx.platform.answers.push_back(false);
    click(g.form.confirm_name_button);
    EXPECT_TRUE(g.form.name_box.visible);
    fx.platform.answers.push_back(true);
    click(g.form.confirm_name_button);
    EXPECT_EQ(fx.platform.boxes.back(), "「ＡＢＣＤＥ」：いいですか？");
    EXPECT_EQ(g.state.hero_name, "ＡＢＣＤＥ");
    EXPECT_EQ(g.state.hero_hp, 60);
    EXPECT_EQ(g.state.hero_mp, 6);
    // The lifespan is drawn at random and not forced here, so only its range can be checked.
    EXPECT_GE(g.state.lifespan, 100);
    EXPECT_LE(g.state.lifespan, 129);
    EXPECT_FALSE(g.form.start_box.visible);
    EXPECT_TRUE(g.form.map_box.visible);
    EXPECT_EQ(fx.platform.music.back(), "stop");
}

TEST_F(Title, AbortRestoresTheSaveAndContinueOpensTheMap) {
    fx.platform.answers.push_back(true);
    click(g.form.new_game_button);
    // Changes the name in memory only; aborting must bring back the saved one.
    g.state.hero_name = "別人";
    click(g.form.abort_new_game_button);
    EXPECT_FALSE(g.form.name_box.visible);
    EXPECT_TRUE(g.form.start_box.visible);
    EXPECT_EQ(g.state.hero_name, "リリア・シシ"); // the shipped save's name
    click(g.form.continue_button);
    EXPECT_FALSE(g.form.start_box.visible);
    EXPECT_TRUE(g.form.map_box.visible);
}

TEST_F(Title, ReadoutShowsThePoints) {
    tick(g, g.form.readout_timer);
    // Compares just the start of the caption, up to the max HP label, since the values follow it.
    EXPECT_EQ(g.form.state_up.caption.rfind("▼パラメーターの振り分け＞5\r\r最大HP：", 0), 0u);
}

// Characters the save's code page cannot write would come back as "?" after the auto-save.
TEST_F(Title, ANameTheSaveCannotHoldIsRefusedAsItIsTyped) {
    EXPECT_EQ(unwritable_characters("Zoé한😀"), "é한😀");
    EXPECT_EQ(unwritable_characters("リリア・シシ①ｱ~?"), "");
    // Covers a private-use character, a malformed byte, which comes back as it is, and a repeated
    // character, which is listed once. The literal is split because a hex escape swallows every
    // hex digit after it: "\x81b" would be read as one escape.
    EXPECT_EQ(unwritable_characters("a\xEF\x9C\x81"
                                    "b\xFF"
                                    "éé"),
              "\xEF\x9C\x81\xFF"
              "é");

    fx.platform.answers.push_back(true);
    click(g.form.new_game_button);
    ASSERT_TRUE(g.form.name_box.visible);
    fx.platform.sounds.clear();
    edit_text(g, g.form.name_e, "Zoé한😀");
    EXPECT_EQ(g.form.name_e.caption, "Zo");
    EXPECT_EQ(g.form.name_note_l.caption, "名前に使えない文字です：é한😀");
    EXPECT_EQ(fx.platform.sounds, (std::vector<std::string>{"0:off1.wav"}));
    EXPECT_TRUE(showing(g.form.name_note_l));
    // The ten-byte limit is as it was; a good name clears the note.
    edit_text(g, g.form.name_e, "ＺｏｅＺｏｅ");
    // The six letters are writable but need 12 bytes, so the limit cuts the last one without
    // leaving a note.
    EXPECT_EQ(g.form.name_e.caption, "ＺｏｅＺｏ");
    EXPECT_EQ(g.form.name_note_l.caption, "");
    // Set other than by typing, it is refused at OK as well.
    g.form.name_e.set_caption("Zoé");
    fx.platform.answers.push_back(true);
    // The first OK strips the name to "Zo" and stays on the screen; the second accepts what is
    // left.
    click(g.form.confirm_name_button);
    EXPECT_TRUE(g.form.name_box.visible);
    EXPECT_EQ(g.form.name_e.caption, "Zo");
    click(g.form.confirm_name_button);
    EXPECT_EQ(g.state.hero_name, "Zo");
}
