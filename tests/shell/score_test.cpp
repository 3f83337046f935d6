/*
 * Checks how points become a score and a caption, and how the caption then fades. add_score sets a
 * countdown of 60 that score_flash_step lowers by one a call, changing the caption on the way.
 */
#include "test_platform.h"

#include "shell/score.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

struct ScoreCase {
    int32_t combo, points;
    std::string label;
    int32_t added;
    std::string caption;
};

} // namespace

TEST(Score, ComboMultiplierAndCeiling) {
    // The sums follow points x combo x 1.1, with combo 0 counting as 1 and fractions cut: 3 x 1000
    // gives 3300, and 5 points give 5. 999 x 10000 would pass the ceiling of 9999999.
    const ScoreCase cases[] = {
        {0, 1000, "ExtraMAP!!", 1100, "     ＋1100,ExtraMAP!!"},
        {3, 1000, "", 3300, "     ＋3300"},
        {0, 5, "", 5, "     ＋5"},
        {999, 10000, "", 9999999, "     ＋9999999"},
        {5, -30, "", -165, "     -165"},
    };
    for (const ScoreCase& c : cases) {
        test::GameFixture fx;
        fx.game->state.combo = c.combo;
        fx.game->state.score = 100;
        add_score(*fx.game, c.points, c.label);
        EXPECT_EQ(fx.game->state.score, 100 + c.added) << c.points;
        EXPECT_EQ(fx.game->form.point_add_l.caption, c.caption);
        EXPECT_EQ(fx.platform.sounds.back(), "1:2.wav");
        EXPECT_EQ(fx.game->state.score_flash_ticks, 60);
    }
}

TEST(Score, ScoreSaturatesInsteadOfWrapping) {
    test::GameFixture fx;
    fx.game->state.score = 2147480000;
    fx.game->state.combo = 999;
    add_score(*fx.game, 10000, "");
    EXPECT_EQ(fx.game->state.score, INT32_MAX);
}

TEST(Score, FlashSlidesTheBlanksOutThenEmpties) {
    test::GameFixture fx;
    add_score(*fx.game, 1000, "ExtraMAP!!");
    Game& g = *fx.game;
    std::vector<std::string> seen;
    for (int tick = 1; tick <= 10; ++tick) {
        score_flash_step(g);
        seen.push_back(g.form.point_add_l.caption);
    }
    EXPECT_EQ(seen[0], "     ＋1100,ExtraMAP!!"); // 59
    EXPECT_EQ(seen[1], "    ＋1100,ExtraMAP!!");  // 58
    EXPECT_EQ(seen[9], "＋1100,ExtraMAP!!");      // 50
    // Reaching 0 leaves the text standing; it takes two more steps to empty it.
    for (int tick = 11; tick <= 60; ++tick) score_flash_step(g);
    EXPECT_EQ(g.form.point_add_l.caption, "＋1100,ExtraMAP!!"); // countdown at 0
    score_flash_step(g);
    score_flash_step(g);
    EXPECT_EQ(g.form.point_add_l.caption, "");
}

// The first step only reaches 59 and the second slides. Of the 30 bytes kept, blanks, sign, digit
// and comma take 8, leaving 22 letters, A to V.
TEST(Score, LongCaptionLosesItsTailAtTheFirstSlide) {
    test::GameFixture fx;
    add_score(*fx.game, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    score_flash_step(*fx.game);
    score_flash_step(*fx.game);
    // five blanks, ＋ (2 bytes), 1, comma, 26 letters: drop one blank, keep the next 30 bytes
    EXPECT_EQ(fx.game->form.point_add_l.caption, "    ＋1,ABCDEFGHIJKLMNOPQRSTUV");
}
