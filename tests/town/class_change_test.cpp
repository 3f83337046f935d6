/*
 * Tests the shop where the hero changes class: what its buttons show for the current levels and
 * stars, and which condition refuses a purchase first. Class levels, experience and the current
 * class are cleared before each test, and the form is then driven through its buttons.
 */
#include "started_game.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

struct ClassChange : test::StartedGame {
    void SetUp() override {
        start(g.form.shop_box);
        s.class_table.fill(0);
        s.current_class = 0;
    }
    void open() { click(g.form.wat_b); }
};

// A caption adds one star per class level, "MAX" at level 5 and nothing at level 0. Class 4 is
// shown at 99 stars but not at 69; class 5 needs 100.
TEST_F(ClassChange, OpeningCaptionsTheClassesAndShowsTheLaterOnesByStars) {
    s.class_level(1) = 5;
    s.class_level(3) = 3;
    s.class_level(4) = 4;
    s.stars = 99;
    open();
    EXPECT_TRUE(g.form.wat_box.visible);
    EXPECT_FALSE(g.form.shop_box.visible);
    EXPECT_EQ(g.form.wat_bk(1).caption, "ﾐｻｲﾘｽﾄ＞MAX");
    EXPECT_EQ(g.form.wat_bk(2).caption, "ｱｻｼﾝ");
    EXPECT_EQ(g.form.wat_bk(3).caption, "ﾌｪﾆｯｸｽ★★★");
    EXPECT_EQ(g.form.wat_bk(4).caption, "天界騎士★★★★");
    EXPECT_TRUE(g.form.wat_bk(4).visible && g.form.wat_bkl(4).visible);
    EXPECT_FALSE(g.form.wat_bk(5).visible || g.form.wat_bkl(5).visible);

    s.stars = 69;
    fire(g, g.form.leave_class_shop_button, Event::click);
    EXPECT_TRUE(g.form.shop_box.visible);
    EXPECT_FALSE(g.form.wat_box.visible);
    open();
    EXPECT_FALSE(g.form.wat_bk(4).visible);
    s.stars = 100;
    open();
    EXPECT_TRUE(g.form.wat_bk(5).visible && g.form.wat_bkl(5).visible);
}

// The refusals come in a fixed order: already in this class, then level and stars, then the 1000
// yen. In the table, `class_after` 0 means that the current class stays.
TEST_F(ClassChange, PurchaseChecksInOrder) {
    struct Case {
        int c;
        uint8_t current;
        int32_t level, stars, money;
        std::string message;
        uint8_t class_after;
    };
    const Case cases[] = {
        {1, 1, 999, 999, 5000, "君は今このクラスだよ？", 1},
        {4, 0, 100, 99, 5000, "必要なＬｖと星が足りないよ", 0},
        {4, 0, 99, 100, 5000, "必要なＬｖと星が足りないよ", 0},
        {4, 0, 100, 100, 999, "クラスチェンジには1000円必要よ", 0},
        {4, 0, 100, 100, 1000, "クラスが【天界騎士】になった！", 4},
        {1, 7, 15, 30, 1000, "クラスが【ミサイリスト】になった！", 1},
        {2, 0, 30, 50, 1000, "クラスが【アサシン】になった！", 2},
        {3, 0, 50, 70, 1000, "クラスが【フェニックス】になった！", 3},
        {5, 6, 200, 200, 1000, "クラスが【夢の住人】になった！", 5},
        {5, 0, 199, 200, 1000, "必要なＬｖと星が足りないよ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + " " + std::to_string(c.c));
        // The game is not restarted between cases, so every value a purchase depends on is set
        // again here.
        s.current_class = c.current;
        s.hero_level = c.level;
        s.stars = c.stars;
        s.money = c.money;
        s.class_level(c.c) = 2;
        s.class_exp(c.c) = 17;
        ASSERT_TRUE(fire(g, g.form.wat_bk(c.c), Event::click));
        // The first case asks for the class the hero already has; without the second condition it
        // would count as bought.
        bool bought = c.class_after == c.c && c.current != c.c;
        EXPECT_EQ(last_message(), c.message);
        EXPECT_EQ(fx.platform.sounds.back(), bought ? "0:on1.wav" : "0:off1.wav");
        EXPECT_EQ(s.current_class, c.class_after == 0 ? c.current : c.class_after);
        EXPECT_EQ(s.money, bought ? c.money - 1000 : c.money);
        // A class taken again resumes where it was.
        EXPECT_EQ(s.class_level(c.c), 2);
        EXPECT_EQ(s.class_exp(c.c), 17);
    }
}

} // namespace
