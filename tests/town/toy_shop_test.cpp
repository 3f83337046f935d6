/*
 * Opens the toy shop, picks rows from its list and buys figures, checking pictures, refusals,
 * points and the technique that comes with row 8. The star count decides how far the list reaches
 * and whether a row is still on sale, and the row number also indexes figure_table and
 * figure_owned. open must run before pick, since opening fills the list and clears the choice. A
 * purchase is then checked for a choice, stock, money and ownership, in that order, before
 * anything is paid.
 */
#include "town_fixture.h"

#include "shell/events.h"
#include "town/toy_shop.h"

using namespace verusora;

namespace {

struct ToyShop : test::TownTest {
    void SetUp() override {
        TownTest::SetUp();
        g.form.map_box.hide();
        g.form.shop_box.show();
        // A figure strip whose tile k is coloured k + 1.
        auto strip = g.form.f_bak.edit_picture();
        strip->resize(640, 64);
        // Tiles are 64 wide, so column 128 falls in tile 2 and gets colour 3. Counting from 1
        // keeps tile 0 apart from black.
        for (int x = 0; x < 640; ++x)
            for (int y = 0; y < 64; ++y) strip->set(x, y, static_cast<uint32_t>(x / 64 + 1));
    }
    // The stars go in before the click because the list is filled from them. A failed ASSERT
    // leaves this helper but not the test that called it.
    void open(int32_t stars) {
        g.state.stars = stars;
        ASSERT_TRUE(fire(g, g.form.toy_b, Event::click));
    }
    void pick(int row) { ASSERT_TRUE(pick_row(g, g.form.toy_list, row)); }
    int32_t price(int row) const { return g.tables.figure_table[row].price; }
};

TEST(ToyShopRows, ArticlesGrowWithTheStars) {
    struct Case {
        int32_t stars;
        int last;
    };
    // The result is an inclusive row index, so 7 means eight articles and -1 means none. New rows
    // begin at exactly 45, 80 and 1000 stars, but one past the round number at 501, 2001 and 3001.
    for (Case c : {Case{0, 7},
                   {44, 7},
                   {45, 9},
                   {79, 9},
                   {80, 13},
                   {500, 13},
                   {501, 14},
                   {999, 14},
                   {1000, 15},
                   {2000, 15},
                   {2001, 16},
                   {3000, 16},
                   {3001, 17},
                   {9999, 17},
                   {-1, -1}}) {
        EXPECT_EQ(last_toy_row(c.stars), c.last) << c.stars;
    }
}

TEST_F(ToyShop, OpeningListsTheArticlesAndClearsTheLastChoice) {
    open(45);
    pick(3);
    // Without text left from the first visit, finding the captions empty after reopening would
    // prove nothing.
    ASSERT_FALSE(g.form.toy_about2.caption.empty());
    fire(g, g.form.leave_toy_shop_button, Event::click);
    EXPECT_FALSE(g.form.toy_box.visible);
    EXPECT_TRUE(g.form.shop_box.visible);
    open(80);
    EXPECT_EQ(last_sound(), "0:1.wav");
    EXPECT_TRUE(g.form.toy_box.visible);
    EXPECT_FALSE(g.form.shop_box.visible);
    ASSERT_EQ(g.form.toy_list.items.size(), 14u);
    EXPECT_EQ(g.form.toy_list.items[13], g.tables.figure_table[13].name);
    EXPECT_EQ(g.form.toy_list.item_index, -1);
    for (const Control* c : {&g.form.toy_about, &g.form.toy_about2, &g.form.toy_about3})
        EXPECT_EQ(c->caption, "");
}

TEST_F(ToyShop, PickingShowsNamePriceDescriptionAndTheStripTile) {
    open(0);
    pick(2);
    const Figure& r = g.tables.figure_table[2];
    EXPECT_EQ(g.form.toy_about2.caption, r.name);
    EXPECT_EQ(g.form.toy_about.caption, r.description);
    EXPECT_EQ(g.form.toy_about3.caption, "＞" + std::to_string(r.price) + "円");
    // The 64 by 64 tile lands in the top left corner of a wider canvas, so column 64 is already
    // white.
    const Picture& p = g.form.cg_f.picture;
    ASSERT_EQ(p.width, 160); // a canvas of the control's size, the picture having failed to load
    EXPECT_EQ(p.at(0, 0), 3u);
    EXPECT_EQ(p.at(63, 63), 3u);
    EXPECT_EQ(p.at(64, 0), 0xFFFFFFu);
}

TEST_F(ToyShop, LaterArticlesShowTheirOwnPictureOrAWhiteSquare) {
    picture("boss13.bmp", 64, 64, 0x123456);
    open(3001);
    pick(10);
    EXPECT_EQ(g.form.cg_f.picture.at(10, 10), 0x123456u);
    pick(17); // toy17.bmp is missing: a filled square over what was shown
    EXPECT_EQ(g.form.cg_f.picture.at(10, 10), 0xFFFFFFu);
    // Back to a row from the strip: tile 0 must cover the white square left by row 17.
    pick(0);
    EXPECT_EQ(g.form.cg_f.picture.at(10, 10), 1u);
}

TEST_F(ToyShop, Refusals) {
    struct Case {
        const char* what;
        int32_t stars;
        int row;             // -1: nothing picked
        int32_t money_short; // yen below the price
        uint8_t owned;
        const char* message;
    };
    // Stock depends on the stars: row 4 is sold out at 45, though PurchasesPayTheirPoints still
    // buys it at 44. A mark of 2 in figure_owned counts as owned just as 1 does.
    const Case cases[] = {
        {"nothing picked", 0, -1, 0, 0, "何も選択されていないよ？"},
        {"row 4 sold out", 45, 4, 0, 0, "その商品はもう品ギレだよ"},
        {"row 7 sold out, even if short of money", 80, 7, 1, 0, "その商品はもう品ギレだよ"},
        {"one yen short", 0, 3, 1, 0, "お金が足りないヨ"},
        {"short of money and owned", 0, 3, 1, 1, "お金が足りないヨ"},
        {"owned", 0, 5, 0, 1, "それはもうもってるよ？"},
        {"fought already", 1000, 10, 0, 2, "それはもうもってるよ？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.stars);
        if (c.row >= 0) {
            pick(c.row);
            g.state.money = price(c.row) - c.money_short;
            g.state.figure_owned[c.row] = c.owned;
        } else {
            // Ample money, so the missing choice is what refuses the purchase.
            g.state.money = 1000000;
        }
        int32_t money = g.state.money;
        int32_t score = g.state.score;
        ASSERT_TRUE(fire(g, g.form.buy_toy_button, Event::click));
        EXPECT_EQ(last_sound(), "0:off1.wav");
        EXPECT_EQ(last_message(), c.message);
        EXPECT_EQ(g.state.money, money);
        EXPECT_EQ(g.state.score, score);
        if (c.row >= 0) {
            EXPECT_EQ(g.state.figure_owned[c.row], c.owned);
        }
    }
}

TEST_F(ToyShop, PurchasesPayTheirPoints) {
    struct Case {
        int row;
        int32_t stars, points;
        const char* flash;
    };
    // Points gain a tenth (2.5) and the combo is 0.
    for (Case c : {Case{4, 44, 976, "     ＋976,Bonus!"},
                   {7, 44, 976, "     ＋976,Bonus!"},
                   {16, 2001, 976, "     ＋976,Bonus!"},
                   {0, 0, 110, "     ＋110"},
                   {9, 45, 110, "     ＋110"},
                   {12, 80, 220, "     ＋220"}}) {
        SCOPED_TRACE(c.row);
        open(c.stars);
        pick(c.row);
        g.state.money = price(c.row); // exactly the price is enough
        g.state.score = 0;
        fire(g, g.form.buy_toy_button, Event::click);
        EXPECT_EQ(g.state.money, 0);
        EXPECT_EQ(g.state.figure_owned[c.row], 1);
        // The last sound but one, because another sound follows the one for the purchase.
        EXPECT_EQ(fx.platform.sounds.end()[-2], "0:on1.wav");
        EXPECT_EQ(last_message(),
                  "【" + g.tables.figure_table[c.row].name + "】のＳＲフィギュアを購入した");
        EXPECT_EQ(g.state.score, c.points);
        EXPECT_EQ(g.form.point_add_l.caption, c.flash);
    }
}

TEST_F(ToyShop, RowEightTeachesStargazingOnce) {
    open(45);
    pick(8);
    // Twice the price, so the second click is refused for ownership and not for money. The
    // price(8) still in hand then pays for the last purchase below.
    g.state.money = 2 * price(8);
    g.state.score = 0;
    fire(g, g.form.buy_toy_button, Event::click);
    EXPECT_EQ(g.state.technique_level(24), 1);
    EXPECT_EQ(last_message(), "【星を見上げる】の技を修得した！");
    // The figure brings 110 and the technique 1100, so the score is 1210 although the caption
    // shows 1100 and 100.
    EXPECT_EQ(g.state.score, 110 + 1100);
    EXPECT_EQ(g.form.point_add_l.caption, "     ＋1100,＋100");
    fire(g, g.form.buy_toy_button, Event::click);
    EXPECT_EQ(last_message(), "それはもうもってるよ？");
    EXPECT_EQ(g.state.money, price(8));

    // Learned elsewhere first: the figure is bought, and nothing more.
    g.state.figure_owned[8] = 0;
    g.state.technique_level(24) = 3;
    g.state.score = 0;
    fire(g, g.form.buy_toy_button, Event::click);
    EXPECT_EQ(g.state.figure_owned[8], 1);
    // Level 3 is not reset to 1, and the figure's own 110 points are not paid either.
    EXPECT_EQ(g.state.technique_level(24), 3);
    EXPECT_EQ(g.state.score, 0);
    EXPECT_EQ(last_message(),
              "【" + g.tables.figure_table[8].name + "】のＳＲフィギュアを購入した");
}

} // namespace
