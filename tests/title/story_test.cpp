/*
 * Drives the opening, the ending and the story player through the window's events and timers, on a
 * platform that records the music, drawn text and message boxes. Time passes only through explicit
 * `tick` calls, so tick counts here are exact. The fixture starts the game on a scratch directory,
 * which lets a test overwrite or delete a story file before playing it.
 */
#include "scratch_game.h"
#include "test_platform.h"

#include "shell/events.h"
#include "shell/start_up.h"
#include "title/opening.h"
#include "title/story.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace verusora;

namespace {

struct Story : ::testing::Test {
    test::GameFixture fx;
    Game& g = *fx.game;
    test::ScratchGameDir scratch;
    std::filesystem::path dir = scratch.path();
    // The directory has to be set before `start_up`, so that start-up already works on the scratch
    // copy.
    void SetUp() override {
        g.game_dir = dir;
        start_up(g);
    }
    // Takes raw CP932 bytes and replaces story 5, the one the tests then play. Binary mode keeps
    // each "\r\n" exactly as given on any platform.
    void write_story(const std::string& cp932) {
        std::ofstream(dir / "dat" / "story5.dat", std::ios::binary) << cp932;
    }
};

} // namespace

// The text starts at index 1. Thirty ticks change nothing; the 31st reads the first line, finds
// "end" and goes back to the title without drawing.
TEST_F(Story, OpeningWhoseFirstLineEndsReturnsAfter31Ticks) {
    g.tables.opening_text[1] = "end";
    fire(g, g.form.opening_button, Event::click);
    EXPECT_TRUE(g.form.open_box.visible);
    EXPECT_EQ(fx.platform.music.back(), "mid24.mid");
    for (int i = 0; i < 30; ++i) tick(g, g.form.opening_timer);
    EXPECT_TRUE(g.form.open_box.visible);
    tick(g, g.form.opening_timer);
    EXPECT_FALSE(g.form.open_box.visible);
    EXPECT_TRUE(g.form.start_box.visible);
    EXPECT_FALSE(g.form.opening_timer.enabled);
    EXPECT_TRUE(fx.platform.drawn.empty());
    EXPECT_EQ(fx.platform.music.back(), "claping.mid");
}

TEST_F(Story, OpeningDrawsALineEvery30Ticks) {
    g.tables.opening_text[1] = "はじまり";
    g.tables.opening_text[2] = "end";
    fire(g, g.form.opening_button, Event::click);
    for (int i = 0; i < 31; ++i) tick(g, g.form.opening_timer);
    ASSERT_EQ(fx.platform.drawn.size(), 1u);
    EXPECT_EQ(fx.platform.drawn[0].text, "はじまり");
    EXPECT_EQ(fx.platform.drawn[0].y, 330);
    fire(g, g.form.open_cg, Event::click); // skips the opening
    EXPECT_TRUE(g.form.start_box.visible);
}

// The same picture takes the click in both sequences: it skips a running opening, is ignored while
// the ending runs, and leads to the title once the ending has stopped.
TEST_F(Story, ClickDuringTheEndingDoesNothing) {
    start_ending(g);
    fire(g, g.form.open_cg, Event::click);
    EXPECT_TRUE(g.form.open_box.visible);
    g.tables.ending_text[1] = "end";
    for (int i = 0; i < 31; ++i) tick(g, g.form.ending_timer);
    EXPECT_EQ(fx.platform.music.back(), "stop");
    EXPECT_TRUE(g.form.open_box.visible); // the last image stays
    fire(g, g.form.open_cg, Event::click);
    EXPECT_TRUE(g.form.start_box.visible);
}

TEST_F(Story, PageOfSeventeenCharactersFillsTheFirstRow) {
    // code 0 with 17 full-width characters, then a page of 18.
    std::string page17, page18;
    for (int i = 0; i < 17; ++i) page17 += "\x82\xA0"; // あ
    page18 = page17 + "\x82\xA2";                      // い
    write_story("0\r\n" + page17 + "\r\n0\r\n" + page18 + "\r\n");
    play_story(g, 5);
    EXPECT_FALSE(g.form.visible);
    EXPECT_TRUE(g.form2.visible);
    tick(g, g.form2.story_timer);
    EXPECT_TRUE(g.form2.ok_bb.visible);
    // Characters are drawn one by one, 18 pixels apart, so the 17th (index 16) starts at 288. The
    // 18th no longer fits and wraps to x 0, y 20.
    EXPECT_EQ(fx.platform.drawn[16].x, 16 * 18);
    EXPECT_EQ(fx.platform.drawn[16].text, "あ");
    // Cleared so that index 17 below counts from the second page's first character.
    fx.platform.drawn.clear();
    fire(g, g.form2.ok_bb, Event::click);
    tick(g, g.form2.story_timer);
    EXPECT_EQ(fx.platform.drawn[17].text, "い");
    EXPECT_EQ(fx.platform.drawn[17].x, 0);
    EXPECT_EQ(fx.platform.drawn[17].y, 20);
}

// Each record is a code line followed by an argument line. A single tick runs through the picture,
// portrait and music records and enters the ending at position 3, because none of them waits for
// the player.
TEST_F(Story, PictureAndPortraitTakeEffectInOneStepThenTheEnding) {
    write_story("1\r\nstory0_1.bmp\r\n14\r\nface1.bmp\r\n2\r\nmid30.mid\r\n6\r\n\r\n");
    play_story(g, 5);
    tick(g, g.form2.story_timer);
    EXPECT_EQ(g.story.position, 3);
    EXPECT_FALSE(g.form2.visible);
    EXPECT_TRUE(g.form.visible);
    EXPECT_TRUE(g.form.open_box.visible);
    EXPECT_TRUE(g.form.ending_timer.enabled);
    EXPECT_EQ(fx.platform.music,
              (std::vector<std::string>{"claping.mid", "mid30.mid", "mid13.mid"}));
}

TEST_F(Story, MissingStoryIsAnErrorAndNothingChanges) {
    std::filesystem::remove(dir / "dat" / "story0.dat");
    fire(g, g.form.ending_button, Event::click);
    ASSERT_EQ(fx.platform.boxes.size(), 1u);
    // `rfind` with position 0 can match only at the very start, so this tests the prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(fx.platform.boxes.back().rfind("error: ", 0), 0u);
    EXPECT_TRUE(g.form.visible);
    EXPECT_FALSE(g.form2.visible);
}
