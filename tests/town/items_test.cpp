/*
 * Checks the item panel: which items each button lists, what picking a row shows, and when the use
 * button refuses. SetUp owns a small mix of kinds, and the tests switch lists by clicking or by
 * showing card_box or ken_box, whose visibility puts the panel in shop mode. Picking goes by the
 * row's name, and use acts on the picked record. A successful use spends the item and refills the
 * list, which drops the selection.
 */
#include "items_fixture.h"

#include "town/items.h"

#include <cmath>

using namespace verusora;

namespace {

using Rows = std::vector<std::string>;

struct ItemList : test::ItemsTest {
    // Owns a mix: ordinary finds low and high, a figure, a score, a sword and a card.
    void SetUp() override {
        test::ItemsTest::SetUp();
        s.item_owned.fill(0);
        s.item_seen.fill(0);
        record(5, "パン", 0, 1);
        record(36, "人形", 8, 1);
        record(40, "剣", 100, 3);
        record(41, "札", 111, 4);
        record(60, "石", 12, 1);
        record(70, "楽譜下", 24, 2);
        record(300, "宝", 23, 0);
        record(400, "楽譜上", 24, 5);
        record(500, "長剣", 105, 1);
        // The indexes are out of order on purpose only in this list; owning is a flag per record,
        // so rows still come out by index.
        for (int i : {60, 5, 36, 40, 41, 70, 300, 400, 500}) s.item_owned[i] = 1;
    }
    const Rows& rows() const { return g.form.item_list.items; }
};

TEST_F(ItemList, EachOpeningButtonListsItsKindsInIndexOrder) {
    click(g.form.items_button);
    // Both the type and the index decide the list. The scores at 70 and 400 are both listed here,
    // while 300 goes with the figure to the rare list.
    EXPECT_EQ(rows(), (Rows{"パン", "石", "楽譜下", "楽譜上"}));
    EXPECT_EQ(g.form.item_use.caption, "アイテム使用");
    click(g.form.rare_items_button);
    EXPECT_EQ(rows(), (Rows{"宝", "人形"}));
    click(g.form.cards_swords_button);
    EXPECT_EQ(rows(), (Rows{"剣", "札", "長剣"}));
    EXPECT_EQ(g.form.item_list.item_index, -1);
    EXPECT_TRUE(g.form.item_box.visible);
    EXPECT_EQ(last_sound(), "0:1.wav");
}

TEST_F(ItemList, ShopModesListOnlyTheirKindAndKeepTheShopCaption) {
    // While a counter is visible, the items button lists only what that counter takes, and the
    // caption set by the shop must survive the refill.
    g.form.card_box.show();
    g.form.item_use.set_caption("【カード】の交換");
    click(g.form.items_button);
    EXPECT_EQ(rows(), (Rows{"札"}));
    EXPECT_EQ(g.form.item_use.caption, "【カード】の交換");
    g.form.card_box.hide();
    g.form.ken_box.show();
    fill_item_list(g);
    EXPECT_EQ(rows(), (Rows{"剣", "長剣"}));
}

TEST_F(ItemList, FillingMarksEveryOwnedItemSeen) {
    fill_item_list(g);
    // One fill marks records of every kind, including the figure, swords and rare item that the
    // main list does not show.
    for (int i : {5, 36, 40, 300, 500}) EXPECT_EQ(s.item_seen[i], 1) << i;
    EXPECT_EQ(s.item_seen[6], 0);
}

TEST_F(ItemList, PickingShowsTheDescriptionOrTheFigureAndCardTexts) {
    pick("パン");
    EXPECT_EQ(g.form.item_about.caption, "説明5");
    click(g.form.rare_items_button);
    pick("人形");
    EXPECT_EQ(g.form.item_about.caption, "フィギュア - 2\r神様【人形】\r\r（全10体）");
    click(g.form.cards_swords_button);
    pick("札");
    // The number shown is the record's index, 41, and not its value, 4.
    EXPECT_EQ(g.form.item_about.caption, "クロニクルカード number 41");
    EXPECT_EQ(picked_item(g), 41);
}

TEST_F(ItemList, PickingNamesTheSwordOrCardAndItsFeeAtTheCounters) {
    g.form.ken_box.show();
    click(g.form.items_button);
    pick("剣");
    EXPECT_EQ(g.form.ken_l.caption, "剣");
    EXPECT_EQ(g.form.ken_l2.caption, "解放料金 300円");
    // Picking for one counter resets the other's labels to an empty name and a fee of 0, so
    // nothing from an earlier pick is left standing.
    EXPECT_EQ(g.form.card_l.caption, "");
    EXPECT_EQ(g.form.card_l2.caption, "交換料金 0円");
    click(g.form.cards_swords_button);
    pick("札");
    EXPECT_EQ(g.form.ken_l.caption, "");
    EXPECT_EQ(g.form.ken_l2.caption, "解放料金 0円");
    EXPECT_EQ(g.form.card_l.caption, "札");
    EXPECT_EQ(g.form.card_l2.caption, "交換料金 10円");
}

TEST_F(ItemList, SwordsAndCardsAreTurnedInAtTheirCounters) {
    // 5 yen is below both fees, 10 for the card and 300 for the sword, so each counter refuses and
    // both items stay owned.
    s.money = 5;
    g.form.card_box.show();
    click(g.form.items_button);
    pick("札");
    use();
    EXPECT_EQ(last_message(), "ｶｰﾄﾞﾏｽﾀｰ｢お金が足りないよ？」");
    g.form.card_box.hide();
    g.form.ken_box.show();
    click(g.form.items_button);
    pick("剣");
    use();
    EXPECT_EQ(last_message(), "ｿｰﾄﾞﾏｽﾀｰ｢お金が足りないよ？」");
    EXPECT_EQ(s.item_owned[40], 1);
    EXPECT_EQ(s.item_owned[41], 1);
}

TEST_F(ItemList, ASharedNamePicksTheLastRecordEvenIfNotOwned) {
    record(900, "パン", 0, 50);
    s.hero_hp = 1;
    s.hero_max_hp = 1000;
    pick("パン");
    // The row is resolved by name and the last record wins, so 900 supplies the value: 1 + 50 * 10
    // = 501 Hp. The maximum of 1000 leaves room for that number to show. Record 5 is not spent.
    EXPECT_EQ(picked_item(g), 900);
    use();
    EXPECT_EQ(s.hero_hp, 501);
    EXPECT_EQ(s.item_owned[5], 1);
    EXPECT_EQ(s.item_owned[900], 0);
}

TEST_F(ItemList, CancelClosesTheShopsAndTheMessageTurnsPlain) {
    g.form.shop_box.hide();
    g.form.ken_box.show();
    g.form.item_box.show();
    g.form.moji_l.set_font_color(message_result);
    click(g.form.close_items_button);
    EXPECT_TRUE(g.form.shop_box.visible);
    EXPECT_FALSE(g.form.ken_box.visible);
    EXPECT_FALSE(g.form.item_box.visible);
    EXPECT_EQ(g.form.moji_l.font.color, message_plain);
    // This time no counter is open, so closing the panel must not bring up shop_box.
    g.form.shop_box.hide();
    click(g.form.items_button);
    click(g.form.close_items_button);
    EXPECT_FALSE(g.form.shop_box.visible);
}

TEST_F(ItemList, TheUseButtonRefusesWhatCannotBeUsedHere) {
    struct Case {
        const char* row; // empty: nothing picked
        bool card_shop, sword_shop;
        const char* message;
    };
    const Case cases[] = {
        {"", false, false, "アイテムが選択されていません"},
        {"札", false, false, "【カード】は【カードショップ】へ持っていこう。"},
        {"宝", true, false, "それは【カード】じゃないよ。"},
        {"剣", true, false, "それは【カード】じゃないよ。"},
        {"剣", false, false,
         "【剣タイプ】のアイテムは【ソードショップ】に持っていかないと使えません。"},
        {"長剣", false, false,
         "【剣タイプ】のアイテムは【ソードショップ】に持っていかないと使えません。"},
        {"宝", false, true, "それは【剣タイプ】のアイテムじゃないよ。"},
        // The card's own refusal comes first.
        {"札", false, true, "【カード】は【カードショップ】へ持っていこう。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.message);
        g.form.card_box.set_visible(c.card_shop);
        g.form.ken_box.set_visible(c.sword_shop);
        // Going through all three buttons ends on the main list with nothing picked, which the
        // case with an empty row relies on.
        click(g.form.cards_swords_button);
        click(g.form.rare_items_button);
        click(g.form.items_button);
        if (*c.row) {
            // Every kind is listed under one of the buttons.
            for (Control* b :
                 {&g.form.items_button, &g.form.cards_swords_button, &g.form.rare_items_button}) {
                click(*b);
                const Rows& r = rows();
                // Stopping here leaves the list that holds the row open, so pick can find it.
                if (std::find(r.begin(), r.end(), c.row) != r.end()) break;
            }
            pick(c.row);
        }
        GameState before = s;
        use();
        EXPECT_EQ(last_message(), c.message);
        EXPECT_EQ(last_sound(), "0:off1.wav");
        EXPECT_EQ(s.item_owned, before.item_owned);
        EXPECT_EQ(s.hero_hp, before.hero_hp);
    }
}

TEST_F(ItemList, AnEmptyNamedEntryIsNotSelected) {
    // Index 2 comes before 5, so the empty name becomes row 0. Selecting that row still counts as
    // no selection, and the item is not spent.
    record(2, "", 0, 5);
    s.item_owned[2] = 1;
    click(g.form.items_button);
    ASSERT_EQ(rows().front(), "");
    ASSERT_TRUE(pick_row(g, g.form.item_list, 0));
    use();
    EXPECT_EQ(last_message(), "アイテムが選択されていません");
    EXPECT_EQ(s.item_owned[2], 1);
}

TEST_F(ItemList, UsingSpendsTheItemTypesTheResultAtOnceAndRefills) {
    s.hero_hp = 10;
    s.hero_max_hp = 100;
    pick("パン");
    int64_t before = clock();
    use();
    const std::string result = "リリア・シシのＨｐが10回復した。";
    EXPECT_EQ(last_message(), result);
    // The first sound comes from pick, which opens the panel, and the second from the use.
    EXPECT_EQ(fx.platform.sounds, (std::vector<std::string>{"0:1.wav", "0:item.wav"}));
    EXPECT_EQ(g.form.moji_l.font.color, message_result);
    // The reading delay of 600 ms is set, so a pause after the result would lengthen this time.
    // The setting itself must also come out unchanged.
    EXPECT_EQ(clock() - before, typing_ms(result)); // no reading pause
    EXPECT_EQ(s.message_delay_ms, 600);
    EXPECT_EQ(s.hero_hp, 20);
    EXPECT_EQ(s.item_owned[5], 0);
    EXPECT_EQ(rows(), (Rows{"石", "楽譜下", "楽譜上"}));
    EXPECT_EQ(g.form.item_list.item_index, -1);
    // Nothing is picked after the refill.
    use();
    EXPECT_EQ(last_message(), "アイテムが選択されていません");
    EXPECT_EQ(g.form.moji_l.font.color, message_plain);
}

// WCAG contrast of two 0xRRGGBB colours.
double contrast(uint32_t a, uint32_t b) {
    auto luminance = [](uint32_t rgb) {
        // Undoes the sRGB curve, since luminance is a weighted sum of linear light; the weights
        // below add up to 1.
        auto channel = [](uint32_t c) {
            double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The shift binds tighter than the mask, so each term picks out one byte.
        return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
               0.0722 * channel(rgb & 0xFF);
    };
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours the item rules give the message line read on its white background; plain
// text is the line's own design colour (a white one would be invisible).
TEST_F(ItemList, MessageColoursReadOnTheMessageLine) {
    const Control& line = g.form.moji_l;
    // Nothing has been clicked yet, so the line still has its design colour. This has to match the
    // constant, or a reset to plain would change the look.
    EXPECT_EQ(message_plain, line.font.color); // untouched since the design
    for (uint32_t colour : {message_plain, message_result}) {
        SCOPED_TRACE(colour);
        EXPECT_GE(contrast(colour, line.color), 4.5);
    }
}

} // namespace
