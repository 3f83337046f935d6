/*
 * Buys goods, spirit effects, pet friendship and a technique in the tool shop, whose controls
 * SetUp shows directly instead of clicking through the map. What a click does depends on the
 * money, item_owned, the pet and the kill count, so a test sets these first and then reads the
 * state, the sound and the message. Goods and the technique are given once, while spirit changes
 * and friendship can be bought again and are charged again.
 */
#include "items_fixture.h"

#include "progress/status_refresh.h"

using namespace verusora;

namespace {

struct ToolShop : test::ItemsTest {
    void SetUp() override {
        test::ItemsTest::SetUp();
        // This clears the pet as well, since item 300 stands for it; the friendship test relies on
        // starting without one.
        s.item_owned.fill(0);
        g.form.map_box.hide();
        g.form.dougu_box.show();
        g.form.dougu_b.show();
        g.form.dougu_b2.show();
    }
};

TEST_F(ToolShop, GoodsAreSoldOnceEach) {
    MainForm& f = g.form;
    struct Case {
        Control* button;
        int item;
        int32_t price;
        const char* message;
    };
    const Case cases[] = {
        {&f.stick_bread_button, 0, 10, "【ｽﾃｨｯｸﾊﾟﾝ】を購入した"},
        {&f.large_stick_bread_button, 1, 30, "【ﾛﾝｸﾞ･ｽﾃｨｯｸﾊﾟﾝ】を購入した"},
        {&f.violet_button, 14, 20, "【スミレ草】を購入した"},
        {&f.butter_stick_button, 3, 300, "【バタースティックパン】を購入した"},
        {&f.eris_stone_button, 47, 200, "【エリスの石のかけら】を購入した"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->name);
        s.money = c.price - 1;
        click(*c.button);
        EXPECT_EQ(last_message(), "お金が足りないヨ");
        EXPECT_EQ(s.item_owned[c.item], 0);
        s.money = c.price;
        click(*c.button);
        EXPECT_EQ(last_sound(), "0:on1.wav");
        EXPECT_EQ(last_message(), c.message);
        EXPECT_EQ(s.item_owned[c.item], 1);
        EXPECT_EQ(s.money, 0);
        // Held: the answer depends on whether the money would have sufficed.
        click(*c.button);
        EXPECT_EQ(last_message(), "お金が足りないヨ");
        s.money = c.price;
        click(*c.button);
        EXPECT_EQ(last_sound(), "0:off1.wav");
        EXPECT_EQ(last_message(), "それはもうもってるよ？");
        EXPECT_EQ(s.money, c.price);
    }
}

TEST_F(ToolShop, SpiritChangesAreSoldEvenWhenAlreadySo) {
    MainForm& f = g.form;
    // 55 differs from both 21 and 0, so a change by either button shows.
    s.spirit_effect = 55;
    s.money = 8999;
    click(f.dougu_b4);
    EXPECT_EQ(last_message(), "お金が足りないヨ");
    EXPECT_EQ(s.spirit_effect, 55);
    // Pays for two at 9000 each: the second click is charged although the effect is already 21.
    s.money = 18000;
    click(f.dougu_b4);
    EXPECT_EQ(s.spirit_effect, 21);
    EXPECT_EQ(last_message(), "精霊の効果を「逃亡不可」にした");
    click(f.dougu_b4);
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(last_sound(), "0:on1.wav");
    s.money = 50000;
    click(f.dougu_b3);
    EXPECT_EQ(s.spirit_effect, 0);
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(last_message(), "精霊の効果を「なし」にした");
}

TEST_F(ToolShop, FriendshipNeedsThePetAndAThousand) {
    s.money = 5000;
    click(g.form.dougu_b);
    EXPECT_EQ(last_message(), "ペットがいないよ");
    EXPECT_EQ(last_sound(), "0:off1.wav");
    s.item_owned[300] = 1;
    s.pet_name = "ポチ";
    s.pet_friendship = 29;
    s.money = 999;
    click(g.form.dougu_b);
    EXPECT_EQ(last_message(), "お金が足りないヨ、これは1000円");
    EXPECT_EQ(s.pet_friendship, 29);
    // Enough for two raises: the first takes 29 to 30, and the second is charged too although
    // friendship ends at 30 again.
    s.money = 2000;
    click(g.form.dougu_b);
    EXPECT_EQ(last_message(), "ペットのポチとの【友情】が1上がった\r\r＞友情：30");
    // At the ceiling the refresh takes the raise back.
    click(g.form.dougu_b);
    EXPECT_EQ(last_message(), "ペットのポチとの【友情】が1上がった\r\r＞友情：30");
    EXPECT_EQ(s.money, 0);
}

TEST_F(ToolShop, KreuzCrossAfterFiftyKillsOnce) {
    // One kill below the threshold of 50. The score starts at 0 so that the 2200 points can be
    // read directly, and a repeated click must not add to them.
    s.kreuz_kills = 49;
    s.technique_level(25) = 0;
    s.score = 0;
    click(g.form.dougu_b2);
    EXPECT_EQ(last_sound(), "0:off1.wav");
    EXPECT_EQ(last_message(), "まだまだだな。\r\rクロイツを倒した数：49匹");
    EXPECT_EQ(s.technique_level(25), 0);
    s.kreuz_kills = 50;
    click(g.form.dougu_b2);
    EXPECT_EQ(s.technique_level(25), 1);
    EXPECT_EQ(last_message(), "特殊技【ｸﾛｲﾂ･ｸﾛｽ】を修得した！");
    EXPECT_EQ(s.score, 2200);
    EXPECT_EQ(g.form.point_add_l.caption, "     ＋2200,ExtraMagic!");
    click(g.form.dougu_b2);
    EXPECT_EQ(last_message(), "それはもうもってるよ？");
    EXPECT_EQ(s.score, 2200);
}

} // namespace
