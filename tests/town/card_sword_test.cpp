/*
 * Exercises the two counters that take an item from the hero: cards exchanged for a reward and
 * swords released for an effect. One item record is rewritten into the card or sword a test needs,
 * the dialog's reply is queued, and random draws are forced in the order the code makes them. Most
 * tests then call `exchange_card` or `release_sword` directly with the item number and check the
 * typed message, the money and the state.
 */
#include "started_game.h"

#include "text/cp932.h"
#include "town/card_shop.h"
#include "town/items.h"
#include "town/sword_shop.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

constexpr int article = 1000; // the record a test turns into its card or sword

// Starts from known figures: no score, 1000 yen and no items. Both suites are aliases of this
// class. The table tests call `SetUp` again for each case, so anything a case needs must be set
// after that call.
struct Counter : test::StartedGame {
    void SetUp() override {
        start(g.form.shop_box);
        s.score = 0;
        s.money = 1000;
        s.item_owned.fill(0);
    }
    // Makes `article` an owned item of the type and value; the dialog will answer `yes`.
    void own(int32_t type, int32_t value, const std::string& name = "テスト品") {
        // Replaces the whole record in the item table and sets the owned count to 1, so calling it
        // again hands the item back after a case has used it up.
        g.tables.item_table[article] = {name, "", type, value};
        s.item_owned[article] = 1;
    }
    // Queue one reply per expected dialog. A reply that is not used up stays in the queue for the
    // next question.
    void answer(bool yes) { fx.platform.answers.push_back(yes); }
};

using CardShop = Counter;
using SwordShop = Counter;

// The type decides what is listed: 111 is a card, 100 a sword. Nothing is selected at first (index
// -1), so the fee reads 0.
TEST_F(CardShop, OpeningListsOnlyCardsAndLeavingReturnsToTheShops) {
    own(111, 4, "ヘボカード");
    g.tables.item_table[article + 1] = {"木の剣", "", 100, 1};
    s.item_owned[article + 1] = 1;
    ASSERT_TRUE(fire(g, g.form.card_b, Event::click));
    EXPECT_EQ(g.form.item_list.items, std::vector<std::string>{"ヘボカード"});
    EXPECT_EQ(g.form.item_list.item_index, -1);
    EXPECT_EQ(g.form.item_use.caption, "【カード】の交換");
    EXPECT_EQ(g.form.card_l2.caption, "交換料金 0円");
    EXPECT_TRUE(g.form.item_mark.visible);
    EXPECT_TRUE(g.form.card_box.visible && g.form.item_box.visible);
    EXPECT_FALSE(g.form.shop_box.visible);
    // The sword is left out of the list, yet opening the shop still marks it as seen, because it
    // is owned.
    EXPECT_EQ(s.item_seen[article + 1], 1);
    EXPECT_EQ(fx.platform.sounds.back(), "0:1.wav");

    ASSERT_TRUE(fire(g, g.form.leave_card_shop_button, Event::click));
    EXPECT_FALSE(g.form.card_box.visible || g.form.item_box.visible);
    EXPECT_TRUE(g.form.shop_box.visible);
}

TEST_F(CardShop, TheFeeIsTenYenAndTakenAfterTheReward) {
    own(111, 4);
    // One yen short: the refusal comes before the dialog, so no box appears and no reply is
    // queued.
    s.money = 9;
    exchange_card(g, article);
    EXPECT_EQ(last_message(), "ｶｰﾄﾞﾏｽﾀｰ｢お金が足りないよ？」");
    EXPECT_TRUE(fx.platform.boxes.empty());
    EXPECT_EQ(s.item_owned[article], 1);

    s.money = 10;
    // The shop was not entered through its button here, so its panel is shown by hand.
    g.form.card_box.show();
    answer(true);
    exchange_card(g, article);
    EXPECT_EQ(fx.platform.boxes.back(), "このカードを交換してもらいますか？");
    // The card pays 1 yen and the fee is 10: 10 + 1 - 10 = 1. The hero must own the fee
    // beforehand; the reward cannot cover it.
    EXPECT_EQ(s.money, 1);
    EXPECT_EQ(s.item_owned[article], 0);
    EXPECT_EQ(g.form.moji_l.font.color, message_result); // the dark gold, not yellow
    EXPECT_TRUE(g.form.item_list.items.empty());
}

TEST_F(CardShop, NoInTheDialogChangesNothing) {
    own(111, 26);
    answer(false);
    exchange_card(g, article);
    // Refusing costs nothing, not even the 10 yen fee.
    EXPECT_EQ(s.money, 1000);
    EXPECT_EQ(s.stars, 0);
    EXPECT_EQ(s.item_owned[article], 1);
    EXPECT_EQ(fx.platform.sounds.back(), "0:off1.wav");
}

TEST_F(CardShop, ResultIsTypedWithoutThePause) {
    own(111, 24, "普通のカード");
    // A long delay makes the difference visible: the typing must not wait for it, and the setting
    // must still be 600 afterwards.
    s.message_delay_ms = 600;
    answer(true);
    int64_t before = fx.platform.clock_ms;
    exchange_card(g, article);
    std::string text = "＞普通のカード\r\r・・・・普通のカードだね。お金70円で交換だな。";
    EXPECT_EQ(last_message(), text);
    // Typing shows two bytes per 10 ms step, starting from the empty text. This message has 62
    // bytes, so the cuts run 0, 2, ... 62: (62 + 1) / 2 + 1 = 32 steps, or 320 ms. Adding 1 before
    // halving makes room for an odd last byte.
    EXPECT_EQ(fx.platform.clock_ms - before,
              10 * (static_cast<int64_t>(sjis_length(text) + 1) / 2 + 1));
    EXPECT_EQ(s.message_delay_ms, 600);
    // 1000 + 70 for the card - 10 fee.
    EXPECT_EQ(s.money, 1060);
}

// Runs one card number per case. `before` prepares the state, `forced` lists draws beyond the
// first, and `holds` checks the reward, including the 10 yen fee where money is concerned.
TEST_F(CardShop, RewardsByCardNumber) {
    struct Case {
        int32_t number;
        std::function<void(GameState&)> before;
        std::vector<int32_t> forced; // after the draw of r
        std::string text;
        std::function<bool(const GameState&)> holds;
    };
    // Card 22 tests the upper limit: 214748363 added to 2147483600 would overflow, so the spirit
    // stops at 2147483647. Card 20 pays 700, leaving 1000 + 700 - 10 = 1690. Card 40 has no
    // reward: its message is empty, but the card is still taken and the fee paid, leaving 990.
    const Case cases[] = {
        {5,
         [](GameState& s) { s.lifespan = 80, s.hero_max_hp = 50; },
         {},
         "なんて恐ろしい！こ､これは呪いのカードだ････､リリア・シシ君の寿命が1になり【最大Hp】が10上"
         "がった!",
         [](const GameState& s) { return s.lifespan == 1 && s.hero_max_hp == 60; }},
        {17,
         [](GameState& s) { s.hero_level = 0; },
         {},
         "なんて汚いカードだっ。リリア・シシ君の【レベル】を1下げさせてもらうよ",
         [](const GameState& s) { return s.hero_level == -1; }},
        {22,
         [](GameState& s) { s.spirit_value = 2147483600; },
         {},
         "・・・・よくあるカードだな。精霊を214748363引き出して上げよう。",
         [](const GameState& s) { return s.spirit_value == 2147483647; }},
        {20,
         [](GameState& s) { s.item_owned[60] = 1; },
         {9},
         "珍しいカードだ。700円あげよう",
         [](const GameState& s) { return s.money == 1000 + 700 - 10; }},
        {21,
         [](GameState&) {},
         {7},
         "", // the text names the item: checked below
         [](const GameState& s) { return s.item_owned[7] == 1; }},
        {28,
         [](GameState& s) { s.item_owned[300] = 1, s.pet_strength = 4; },
         {},
         "変ったカードだ。君のペットの【強さ】を1上げてあげよう\r強さ：5",
         [](const GameState& s) { return s.pet_strength == 5; }},
        {29,
         [](GameState& s) { s.item_owned[300] = 1, s.pet_wisdom = 4; },
         {},
         "変ったカードだ。君のペットの【賢さ】を1上げてあげよう\r賢さ：4",
         [](const GameState& s) { return s.pet_wisdom == 5; }},
        {31,
         [](GameState& s) { s.attr_curse = 6, s.pet_friendship = 3; },
         {},
         "変ったカードだ。<呪>の属性を1上げよう。",
         [](const GameState& s) { return s.attr_curse == 9 && s.pet_friendship == 3; }},
        {40, [](GameState&) {}, {}, "", [](const GameState& s) { return s.money == 990; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        SetUp();
        g.form.card_box.show();
        own(111, c.number, "カード");
        // Runs after `SetUp` and `own`, which would otherwise overwrite the case's values.
        c.before(s);
        g.random.force(1); // r = 2
        for (int32_t v : c.forced) g.random.force(v);
        answer(true);
        exchange_card(g, article);
        // Item 7's name comes from the loaded data, so the expected text is built here instead of
        // being fixed in the table.
        std::string text =
            c.number == 21 ? "希なカードだね。「" + g.tables.item_table[7].name + "」と交換しよう。"
                           : c.text;
        EXPECT_EQ(last_message(), "＞カード\r\r" + text);
        EXPECT_TRUE(c.holds(s));
        EXPECT_EQ(s.item_owned[article], 0);
        // Nothing left over proves that the exchange made at least as many draws as were forced.
        EXPECT_EQ(g.random.forced_left(), 0u);
    }
}

TEST_F(CardShop, TheBeautifulCardPaysStarsForANamelessDraw) {
    own(111, 25);
    // The draw of 3 selects item 512 + 3 = 515. Without a name it counts as no item, so five stars
    // are given instead: 1 + 5 = 6.
    g.tables.item_table[512 + 3].name = "";
    s.stars = 1;
    g.random.force(0);
    g.random.force(3);
    answer(true);
    exchange_card(g, article);
    EXPECT_EQ(s.stars, 6);
    EXPECT_EQ(s.item_owned[515], 0);
    EXPECT_EQ(last_message(), "＞テスト品\r\r美しいカードだ。星を5個あげよう");
}

// Cards 32 and 33 stay with the hero and cost no fee. Showing card 33 twice repeats the message
// but adds the 1100 points once, as the title flag is already set the second time.
TEST_F(CardShop, KeptCardsCostNothingAndTheTitleComesOnce) {
    own(111, 33);
    for (int round = 0; round < 2; ++round) {
        answer(true);
        exchange_card(g, article);
    }
    EXPECT_EQ(
        last_message(),
        "とうとう見つけたんだね、このカードを。・・・【カードマスター】の称号を君に授けよう。");
    EXPECT_EQ(s.title_flags[0], 1);
    EXPECT_EQ(s.score, 1100);
    EXPECT_EQ(g.form.point_add_l.caption, "     ＋1100,ExtraCode!");
    EXPECT_EQ(s.money, 1000);
    EXPECT_EQ(s.item_owned[article], 1);

    own(111, 32);
    answer(true);
    exchange_card(g, article);
    // Card 32 unlocks map 21 instead of giving a title.
    EXPECT_EQ(s.map_unlocked[21], 1);
    EXPECT_EQ(s.item_owned[article], 1);
    EXPECT_EQ(s.money, 1000);
}

// Mirror image of the card shop: the same item list and mark are used, but now type 100 is listed
// and type 111 left out.
TEST_F(SwordShop, OpeningListsOnlySwords) {
    own(100, 1, "木の剣");
    g.tables.item_table[article + 1] = {"カード", "", 111, 1};
    s.item_owned[article + 1] = 1;
    ASSERT_TRUE(fire(g, g.form.ken_b, Event::click));
    EXPECT_EQ(g.form.item_list.items, std::vector<std::string>{"木の剣"});
    EXPECT_EQ(g.form.item_use.caption, "【剣】の解放");
    EXPECT_EQ(g.form.ken_l2.caption, "解放料金 0円");
    EXPECT_TRUE(g.form.ken_box.visible && g.form.item_box.visible && g.form.item_mark.visible);
    ASSERT_TRUE(fire(g, g.form.leave_sword_shop_button, Event::click));
    EXPECT_FALSE(g.form.ken_box.visible || g.form.item_box.visible);
    EXPECT_TRUE(g.form.shop_box.visible);
}

// The fee is the value times 100 and never less than 0. Value 3 costs 300, so 299 yen is refused
// and 300 leaves nothing; value -5 would give -500 and is taken as free.
TEST_F(SwordShop, FeeIsAHundredYenAPointOfValue) {
    struct Case {
        int32_t value, money;
        bool released;
        int32_t money_after;
    };
    // A sword of negative value is released for free rather than paying the hero.
    for (Case c :
         {Case{3, 299, false, 299}, {3, 300, true, 0}, {0, 0, true, 0}, {-5, 0, true, 0}}) {
        SCOPED_TRACE(c.value * 1000 + c.money);
        own(103, c.value, "花の剣");
        s.money = c.money;
        s.attr_flower = 0;
        // The refused case never reaches the dialog. A reply queued for it would be left for the
        // next case.
        if (c.released) answer(true);
        release_sword(g, article);
        EXPECT_EQ(s.item_owned[article], c.released ? 0 : 1);
        EXPECT_EQ(s.money, c.money_after);
        EXPECT_EQ(last_message(),
                  c.released ? "＞花の剣\r\r<花>が1上がった････" : "ｿｰﾄﾞﾏｽﾀｰ｢お金が足りないよ？」");
    }
}

// The first draw picks the technique, the second what the sword does. A 1 raises defence by the
// sword's value, 7. A 0 raises the technique: from level 0 it is learned for 1100 points, from 9
// it goes to 10 for 110 points, and at 10, the highest level, the wind attribute rises instead.
TEST_F(SwordShop, TechniqueSwordByTheDraws) {
    struct Case {
        int32_t second_draw;
        uint8_t level_before, level_after;
        int32_t defence, wind, score;
        std::string text;
    };
    const Case cases[] = {
        {1, 0, 0, 7, 0, 0, "防御力が7上がった････"},
        {0, 0, 1, 0, 0, 1100, "【技】の１つが解放された！\r【剣術】を修得した！"},
        {0, 9, 10, 0, 0, 110, "【剣術】のLvが1あがった！"},
        {0, 10, 10, 0, 3, 0, "<風>が1上がった････"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        g.tables.technique_names[1] = "剣術"; // technique 2, whatever the data calls it
        own(100, 7, "技の剣");
        // `technique_level` counts from 1 while `technique_names` counts from 0, so both lines
        // mean technique 2.
        s.technique_level(2) = c.level_before;
        s.defence = 0;
        s.attr_wind = 0;
        g.random.force(0); // technique 2
        g.random.force(c.second_draw);
        answer(true);
        release_sword(g, article);
        EXPECT_EQ(last_message(), "＞技の剣\r\r" + c.text);
        EXPECT_EQ(s.technique_level(2), c.level_after);
        EXPECT_EQ(s.defence, c.defence);
        EXPECT_EQ(s.attr_wind, c.wind);
        EXPECT_EQ(s.score, c.score);
        // Value 7 costs 700 of the 1000 yen, whichever effect is drawn.
        EXPECT_EQ(s.money, 300);
    }
}

TEST_F(SwordShop, SpiritSwordsDoNotWrap) {
    struct Case {
        int32_t type, before, after;
        std::string text;
    };
    // Type 104 multiplies by 1.5 up to 1400000000, which gives 2100000000 and still fits in 32
    // bits. One above that, it adds a flat 10000 instead. Type 102 starts close to the 32-bit
    // limit to show that its addition does not wrap to a negative number.
    for (const Case& c : {Case{104, 1000, 1500, "リリア・シシの精霊が１．５倍になった!"},
                          {104, 1400000000, 2100000000, "リリア・シシの精霊が１．５倍になった!"},
                          {104, 1400000001, 1400010001, "精霊が10000増えた"},
                          {102, 2147483000, 2147483647, "精霊【パイプ】が出現した。"}}) {
        SCOPED_TRACE(c.before);
        SetUp();
        own(c.type, 0, "剣");
        s.spirit_value = c.before;
        s.hero_level = 999;
        answer(true);
        release_sword(g, article);
        EXPECT_EQ(last_message(), "＞剣\r\r" + c.text);
        // The pipe's refresh caps the spirit; the other swords leave it to the next refresh.
        EXPECT_EQ(s.spirit_value, c.type == 102 ? 2000000000 : c.after);
    }
    // These two read what the last case left behind, so the type 102 case has to stay at the end
    // of the table.
    EXPECT_EQ(s.spirit_name, "パイプ");
    EXPECT_EQ(s.spirit_effect, 33);
}

TEST_F(SwordShop, TheMastersSwordStaysAndItsTitleComesOnce) {
    own(106, 50, "伝説の剣");
    // Exactly the fee that value 50 would cost, 50 * 100. The money staying at 5000 shows that
    // this sword is not charged for.
    s.money = 5000;
    for (int round = 0; round < 2; ++round) {
        answer(true);
        release_sword(g, article);
    }
    EXPECT_EQ(last_message(), "ついに見つけたか！おぬしに【ソードマスター】の称号を授ける！");
    EXPECT_EQ(s.title_flags[1], 1);
    // Two rounds, one award: the title flag set in the first keeps the second from adding another
    // 1100.
    EXPECT_EQ(s.score, 1100);
    EXPECT_EQ(s.money, 5000);
    EXPECT_EQ(s.item_owned[article], 1);
}

TEST_F(SwordShop, TheBuyerPaysItsDrawLessTheFee) {
    own(105, 2, "貴重な剣");
    g.random.force(1999);
    answer(true);
    release_sword(g, article);
    // The forced draw is the price itself. The message names the full 1999 yen, while the fee of 2
    // * 100 comes off separately, leaving 2799.
    EXPECT_EQ(s.money, 1000 + 1999 - 200);
    EXPECT_EQ(last_message(),
              "＞貴重な剣\r\rｿｰﾄﾞﾏｽﾀｰ｢この剣は貴重品だよ。1999円で買い取らせもらうね。");
}

} // namespace
