/*
 * Buys stars, paintings, a technique, plant water and pet life in the shop that map0 opens. SetUp
 * sets the unlock mark and the stars before that click, and the tests then set the money, often
 * too little at first. Results are read from the state, the last message and the platform's clock,
 * which moves on while a message is shown.
 */
#include "started_game.h"

#include "progress/status_refresh.h"
#include "text/cp932.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

struct StarShop : test::StartedGame {
    void SetUp() override {
        start(g.form.map_box);
        s.score = 0;
        s.stars = 2500;
        s.map_unlocked[0] = 1;
        // The star purchases must not wait this long for their message, yet must leave the setting
        // at 600 afterwards.
        s.message_delay_ms = 600;
        fire(g, g.form.map0, Event::click);
    }
};

TEST_F(StarShop, StarsSellAtTheirPriceWithoutThePause) {
    struct Case {
        Control* button;
        int32_t price, count;
        std::string text;
    };
    // The price stays at 1000 per star whatever the size of the pack.
    const Case cases[] = {{&g.form.one_star_button, 1000, 1, "【星】を１つ購入した"},
                          {&g.form.star_system_button, 10000, 10, "【星】を１０コ購入した"},
                          {&g.form.s_b1, 100000, 100, "【星】を１００コ購入した"},
                          {&g.form.s_b2, 1000000, 1000, "【星】を１０００コ購入した"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        s.stars = 2500;
        s.money = c.price - 1;
        ASSERT_TRUE(fire(g, *c.button, Event::click));
        EXPECT_EQ(last_message(), "お金が足りないヨ");
        EXPECT_EQ(last_sound(), "0:off1.wav");
        EXPECT_EQ(s.stars, 2500);

        s.money = c.price;
        int64_t before = fx.platform.clock_ms;
        fire(g, *c.button, Event::click);
        EXPECT_EQ(last_message(), c.text);
        EXPECT_EQ(last_sound(), "0:on1.wav");
        EXPECT_EQ(s.money, 0);
        EXPECT_EQ(s.stars, 2500 + c.count);
        // The length is in cp932 bytes: 【星】を１つ購入した is ten two-byte characters, so (20 + 1) / 2 + 1
        // = 11 with integer division, and the clock moves by 110 ms.
        EXPECT_EQ(fx.platform.clock_ms - before,
                  10 * (static_cast<int64_t>(sjis_length(c.text) + 1) / 2 + 1));
        EXPECT_EQ(s.message_delay_ms, 600);
    }
}

TEST_F(StarShop, APaintingIsSoldOnce) {
    s.money = 10000;
    fire(g, g.form.painting3_button, Event::click);
    EXPECT_EQ(last_message(), "絵画【ガニメデ・シシ】を手に入れた");
    EXPECT_EQ(s.figure_owned[28], 1);
    EXPECT_EQ(s.money, 0);
    // Money for a second painting is supplied, so the refusal comes from ownership and not from
    // the price.
    s.money = 10000;
    fire(g, g.form.painting3_button, Event::click);
    EXPECT_EQ(last_message(), "もう持っているよ");
    EXPECT_EQ(s.money, 10000);
    s.money = 99999;
    fire(g, g.form.painting1_button, Event::click);
    EXPECT_EQ(last_message(), "お金が足りないヨ");
    EXPECT_EQ(s.figure_owned[26], 0);
    s.money = 50000;
    fire(g, g.form.painting2_button, Event::click);
    EXPECT_EQ(last_message(), "絵画【聖戦士・別れの曲】を手に入れた");
    EXPECT_EQ(s.figure_owned[27], 1);
}

TEST_F(StarShop, TheStealTechniqueIsSoldOnce) {
    s.money = 49999;
    fire(g, g.form.exstra1_b, Event::click);
    EXPECT_EQ(last_message(), "お金が足りないヨ");
    // Twice the price: 50000 is left after the purchase, enough for another, so the second click
    // is refused because the technique is known.
    s.money = 100000;
    fire(g, g.form.exstra1_b, Event::click);
    EXPECT_EQ(last_message(), "【盗む】の技を修得した");
    EXPECT_EQ(s.technique_level(20), 1);
    EXPECT_EQ(s.score, 1100);
    fire(g, g.form.exstra1_b, Event::click);
    EXPECT_EQ(last_message(), "君はもうもってるだろ？");
    EXPECT_EQ(last_sound(), "0:off1.wav");
    EXPECT_EQ(s.money, 50000);
}

TEST_F(StarShop, WaterGrowsThePlantUpToItsCap) {
    s.money = 500 * 41;
    s.plant_growth = 0;
    for (int i = 0; i < 41; ++i) fire(g, g.form.plant_water_button, Event::click);
    // The purchase itself does not hold growth at the cap: 41 waterings reach 41, and the refresh
    // below brings it back to 40.
    EXPECT_EQ(last_message(), "おうちの【植物】が喜んだ！\r\r＞成長：41");
    EXPECT_EQ(s.money, 0);
    status_refresh(g);
    EXPECT_EQ(s.plant_growth, 40);
    fire(g, g.form.plant_water_button, Event::click);
    EXPECT_EQ(last_message(), "お金が足りないヨ");
}

TEST_F(StarShop, PetLifeNeedsThePet) {
    s.money = 2000;
    s.item_owned[300] = 0;
    fire(g, g.form.jau_b1, Event::click);
    EXPECT_EQ(last_message(), "ペットがいないよ");
    EXPECT_EQ(s.money, 2000);

    s.item_owned[300] = 1;
    s.pet_name = "ポチ";
    s.pet_life = 19;
    fire(g, g.form.jau_b1, Event::click);
    EXPECT_EQ(last_message(), "ペットのポチの【生命】が1増えた！\r\r＞生命：20");
    EXPECT_EQ(s.money, 0);
    fire(g, g.form.jau_b1, Event::click);
    EXPECT_EQ(last_message(), "お金が足りないヨ");
    EXPECT_EQ(s.pet_life, 20);
}

} // namespace
