/*
 * Checks the play report that is built as eight lines of text from a GameState and the Tables. A
 * shared fixture sets a hero just below the first title bands and names five items; each test
 * changes a few fields and asks for the lines again. The title functions are also checked alone at
 * the edges of their bands.
 */
#include "state/score_report.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

struct Report : ::testing::Test {
    GameState s;
    Tables t;
    void SetUp() override {
        s.hero_name = "リリア";
        s.spirit_name = "ヘビの子";
        s.hero_level = 49;
        s.stars = 49;
        s.spirit_value = 15;
        // The effect number selects the text, and the report shows only what follows "[02]: ".
        s.spirit_effect = 2;
        t.spirit_effect_texts[2] = "[02]: 攻撃のたびにＨＰが少し回復する";
        t.item_table[0].name = "石";
        t.item_table[1].name = "棒";
        t.item_table[5].name = "杖";
        t.item_table[300].name = "★★★盗めない宝石";
        t.item_table[301].name = "★ビクトリーステッキ";
    }
    std::vector<std::string> lines() { return score_report_lines(s, t); }
};

} // namespace

TEST_F(Report, NoTitlesBelowTheirBands) {
    std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], "ヴェルミナ★ソラMeridiaやり込みデータ");
    EXPECT_EQ(l[2], "『リリア』  Lv:49 ☆49個");
    EXPECT_EQ(l[3], "精霊【ヘビの子】△15（効果:攻撃のたびにＨＰが少し回復する）");
    EXPECT_EQ(l[5], "Extra称号:なし");
    EXPECT_EQ(l[6], "");
    EXPECT_EQ(l[7], "点数:0点");
}

// Bands include both ends and may leave gaps: levels 600 to 699 have no title, and neither have
// 10000 stars.
TEST(ReportTitles, Bands) {
    EXPECT_EQ(level_title(50), "【ｷｰﾎﾙﾀﾞｰ】");
    EXPECT_EQ(level_title(599), "【星の名残..】");
    EXPECT_EQ(level_title(600), "");
    EXPECT_EQ(level_title(699), "");
    EXPECT_EQ(level_title(700), "【幻となった..】");
    EXPECT_EQ(level_title(998), "【幻となった..】");
    EXPECT_EQ(level_title(999), "【さよなら！】");
    EXPECT_EQ(star_title(99), "【探検家】");
    EXPECT_EQ(star_title(9998), "【過去のこと..】");
    EXPECT_EQ(star_title(9999), "【さよなら！】");
    EXPECT_EQ(star_title(10000), "");
}

TEST_F(Report, OnlyTheSixthRareItem) {
    // Either item alone brings out both headings, the first with nothing after it; with no rare
    // item the whole line is empty.
    s.item_owned[300] = 1;
    EXPECT_EQ(lines()[6], "超レア：\r幻レア：★★★盗めない宝石");
    s.item_owned[301] = 1;
    EXPECT_EQ(lines()[6], "超レア：★ビクトリーステッキ\r幻レア：★★★盗めない宝石");
}

TEST_F(Report, ExtraTitlesInOrder) {
    s.title_flags[1] = 1;
    EXPECT_EQ(lines()[5], "Extra称号:【ｿｰﾄﾞﾏｽﾀｰ】");
    // Set out of order on purpose: titles follow the flag's index, 0, 1, 6.
    s.title_flags[6] = 1;
    s.title_flags[0] = 1;
    EXPECT_EQ(lines()[5], "Extra称号:【ｶｰﾄﾞﾏｽﾀｰ】【ｿｰﾄﾞﾏｽﾀｰ】【ｴﾚﾒﾝﾂ】");
}

TEST_F(Report, CountsOwnedAsSeenAndFigures) {
    // Items 1, 5 and 7 make the 3; the 5 counts the items that have a name, so the nameless item 7
    // adds only to the first number. Building the report also marks the owned item as seen in the
    // state.
    s.item_owned[1] = 1;
    s.item_seen[5] = 1;
    s.item_seen[7] = 1; // seen, though its name is empty
    s.figure_owned[0] = 1;
    s.figure_owned[17] = 1;
    s.figure_owned[3] = 2; // used in battle: not counted
    s.figure_owned[99] = 2;
    s.play_time = 12;
    EXPECT_EQ(lines()[4], "アイテム:3/5 時間:12ｸﾞｰｸﾞｰ おうちのﾌｨｷﾞｭｱ:3体");
    EXPECT_EQ(s.item_seen[1], 1);
}
