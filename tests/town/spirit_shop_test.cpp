/*
 * Buys spirits with aiko_bk(k) and compares the name, effect, value and money left in the game
 * state. Goods 1 to 9 have a fixed price and effect, and their value comes from the hero's level
 * and a draw. Good 10 draws its effect first and then a value from a range that depends on the old
 * one. Forced draws make the results exact, so they are queued in the order the purchase takes
 * them.
 */
#include "started_game.h"

#include "town/spirit_shop.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

struct SpiritShop : test::StartedGame {
    void SetUp() override {
        start(g.form.shop_box);
        s.stars = 2000;
        s.hero_level = 400;
        fire(g, g.form.aiko_b, Event::click);
    }
};

TEST_F(SpiritShop, EachSpiritAtItsPriceAndValue) {
    struct Case {
        int k;
        std::string name;
        int32_t price, effect, value; // value at hero level 11 with the draw 2
    };
    const Case cases[] = {
        {1, "広東", 500, 11, 24},         {2, "ＭＡＮＡ", 1000, 19, 24},
        {3, "Hip-Hop", 500, 47, 29},      {4, "少年天使", 1500, 5, 29},
        {5, "半熟天使", 1500, 7, 29},     {6, "ｺﾞｰﾙﾄﾞｶｰﾄﾞ", 2000, 46, 68},
        {7, "ディオール", 3000, 27, 123}, {8, "不動明王", 5000, 15, 233},
        {9, "バジリスク", 8000, 29, 332},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.hero_level = 11;
        // A far stronger spirit is held at first: the refusal must leave its 99999 alone, while
        // the purchase replaces it even with 24.
        s.spirit_name = "強い精霊";
        s.spirit_value = 99999;
        s.money = c.price - 1;
        ASSERT_TRUE(fire(g, g.form.aiko_bk(c.k), Event::click));
        EXPECT_EQ(last_message(), "お金が足りないヨ");
        EXPECT_EQ(s.spirit_value, 99999);
        EXPECT_EQ(s.money, c.price - 1);

        s.money = c.price;
        g.random.force(2);
        fire(g, g.form.aiko_bk(c.k), Event::click);
        EXPECT_EQ(last_message(), "精霊【" + c.name + "】を購入した");
        EXPECT_EQ(fx.platform.sounds.back(), "0:on1.wav");
        EXPECT_EQ(s.spirit_name, c.name);
        EXPECT_EQ(s.spirit_effect, c.effect);
        EXPECT_EQ(s.spirit_value, c.value);
        EXPECT_EQ(s.money, 0);
    }
}

// The range is 4 times the old value for 10 at level 5, but 2 times for 10 at level 3 or 15 at
// level 5. The last row reaches the limit through the factor 4: 2400000000 does not fit in 32
// bits, where 1200000000 would.
TEST_F(SpiritShop, ParanoiaDrawsFromAMultipleOfTheOldValue) {
    struct Case {
        int32_t value, level;
        int32_t range; // the draw's n
    };
    // Past the 32-bit range the draw takes the largest range it can.
    for (Case c : {Case{10, 5, 40},
                   {10, 3, 20},
                   {15, 5, 30},
                   {2000000000, 1, 2147483647},
                   {600000000, 300000000, 2147483647}}) {
        SCOPED_TRACE(c.value);
        s.spirit_value = c.value;
        s.hero_level = c.level;
        s.money = 100000;
        g.random.force(68);
        g.random.force(c.range); // one past the range: the draw reports its n
        try {
            buy_paranoia(g);
            ADD_FAILURE() << "the value draw took " << c.range;
        } catch (const forced_random_error& e) {
            EXPECT_EQ(e.n, c.range);
        }
        // A forced value left in the queue would be taken by the next case's effect draw.
        g.random.clear_forced();
    }
    s.spirit_value = 10;
    s.hero_level = 5;
    s.money = 100000;
    g.random.force(68);
    // The largest draw that fits: value 10 at level 5 gives a range of 40, so 0 to 39.
    g.random.force(39);
    fire(g, g.form.aiko_bk(10), Event::click);
    EXPECT_EQ(s.spirit_name, "PARANOIA!");
    EXPECT_EQ(s.spirit_effect, 68);
    EXPECT_EQ(s.spirit_value, 39);
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(last_message(),
              "精霊【PARANOIA!】を100000円で購入した\r\r（購入毎によって精霊の効果が"
              "ランダムに決定されました）");
    fire(g, g.form.aiko_bk(10), Event::click);
    EXPECT_EQ(last_message(), "お金が足りないヨ");
}

TEST_F(SpiritShop, LeavingReturnsToTheShops) {
    ASSERT_TRUE(fire(g, g.form.leave_spirit_shop_button, Event::click));
    EXPECT_FALSE(g.form.aiko_box.visible);
    EXPECT_TRUE(g.form.shop_box.visible);
}

} // namespace
