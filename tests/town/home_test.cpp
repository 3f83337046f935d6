/*
 * Covers the hero's home: its title and flower texts as plain functions, then a visit through the
 * home button. Entering shows the owned figures, rebuilds the item list and fills in the flower,
 * the texts and the memory badges from the game state. Later clicks and mouse events on the
 * pictures start battles, enlarge paintings or describe things. The last test checks the layout
 * without starting the game.
 */
#include "town_fixture.h"

#include "shell/events.h"
#include "shell/form/own_texts.h"
#include "town/home.h"

using namespace verusora;

namespace {

struct Home : test::TownTest {
    void SetUp() override {
        TownTest::SetUp();
        // Single-colour pictures let one pixel tell which of them a control is showing. Of the
        // flower files, the tests here rely on this one alone.
        picture("hana1.bmp", 185, 177, 0x010101);
        for (int k = 0; k < 16; ++k) g.form.home_images[k].edit_picture()->resize(64, 64, 0x0000FF);
        g.form.bak5.edit_picture()->resize(64, 64, 0xFF0000); // the defeat picture
    }
    // Fires the button directly, so a test can enter again without leaving first.
    void enter() { ASSERT_TRUE(fire(g, g.form.home_button, Event::click)); }
};

// The cases sit on both sides of the level steps: 49 has no title and 50 has the first. A title
// holds until the next step, so 399 still shows the one for 350. Levels 600 and 650 have none, and
// 999 has its own.
TEST(HomeTexts, LevelTitles) {
    struct Case {
        int32_t level;
        const char* title;
    };
    for (Case c : {Case{1, "なし"},
                   {49, "なし"},
                   {50, "【ｷｰﾎﾙﾀﾞｰ】\r　　　　(Lv50達成)"},
                   {149, "【名前入り鉛筆】\r　　　　(Lv100達成)"},
                   {399, "【英雄の言い伝え】\r　　　　(Lv350達成)"},
                   {599, "【星の名残..】\r　　　　(Lv400達成)"},
                   {600, "なし"},
                   {650, "なし"},
                   {700, "【幻となった..】\r　　　　(Lv700達成)"},
                   {998, "【幻となった..】\r　　　　(Lv700達成)"},
                   {999, "【さよなら！】\r　　　　(Lv999達成!!)"}})
        EXPECT_EQ(home_level_title(c.level), c.title) << c.level;
}

// Same scheme for stars: 4999 still carries the title for 4000, and 9999 alone replaces the one
// that starts at 7000.
TEST(HomeTexts, StarTitles) {
    struct Case {
        int32_t stars;
        const char* title;
    };
    for (Case c : {Case{0, "なし"},
                   {49, "なし"},
                   {50, "【探検家】\r　　　　(☆50達成)"},
                   {499, "【コレクター】\r　　　　(☆100達成)"},
                   {4999, "【天帝】\r　　　　(☆4000達成)"},
                   {6999, "【幻の創世として..】\r　　　　(☆5000以上達成)"},
                   {9998, "【過去のこと..】\r　　　　(☆7000以上達成)"},
                   {9999, "【さよなら！】\r　　　　(☆9999達成!!)"}})
        EXPECT_EQ(home_star_title(c.stars), c.title) << c.stars;
}

// The picture changes at 5, 15, 20, 30 and 40, and again between 5 and 14. A growth outside the
// tested ranges, such as -1, falls through to the last picture, like 40.
TEST(HomeTexts, FlowerByGrowth) {
    struct Case {
        int32_t growth;
        const char* file;
    };
    for (Case c : {Case{0, "hana1.bmp"},
                   {4, "hana1.bmp"},
                   {5, "hana2.bmp"},
                   {14, "hana3.bmp"},
                   {15, "hana4.bmp"},
                   {20, "hana5.bmp"},
                   {29, "hana5.bmp"},
                   {30, "hana6.bmp"},
                   {39, "hana6.bmp"},
                   {40, "hana7.bmp"},
                   {-1, "hana7.bmp"}})
        EXPECT_EQ(flower_file(c.growth), c.file) << c.growth;
}

// The flags are set out of order to show that the text has an order of its own. Each title ends
// with a "\r", the last one included.
TEST(HomeTexts, ExtraTitlesInTitleOrder) {
    GameState s;
    EXPECT_EQ(extra_titles(s), "");
    s.title_flags[6] = 1;
    s.title_flags[0] = 1;
    s.title_flags[5] = 1;
    s.title_flags[7] = 1; // never awarded, never shown
    EXPECT_EQ(extra_titles(s),
              "Extra【カードマスター】\rExtra【ヂャウマスター】\rExtra【エレメンツ】\r");
}

TEST_F(Home, FiguresShowByTheirState) {
    // Figures 0 to 15 are `home_images` with the same index, 16, 17 and 99 have controls of their
    // own, and from 20 on figure n is painting n - 20. State 1 shows a figure; state 2 means it
    // has been beaten and keeps only some of them on show.
    auto& fig = g.state.figure_owned;
    fig[0] = 1;
    fig[1] = 2; // only the fought figures show at 2
    fig[3] = 2;
    fig[6] = 2;
    fig[10] = 1;
    fig[11] = 2;
    fig[16] = 2;
    fig[17] = 1;
    fig[99] = 1;
    fig[20] = 1;
    fig[28] = 2;
    enter();
    EXPECT_EQ(last_sound(), "0:1.wav");
    EXPECT_FALSE(g.form.map_box.visible);
    EXPECT_TRUE(g.form.my_box.visible);
    const MainForm& f = g.form;
    std::vector<int> shown;
    for (int k = 0; k < 16; ++k)
        if (f.home_images[k].visible) shown.push_back(k);
    EXPECT_EQ(shown, (std::vector<int>{0, 3, 6, 10, 11}));
    EXPECT_FALSE(f.toy16.visible);
    EXPECT_TRUE(f.toy17.visible);
    EXPECT_TRUE(f.toy99.visible);
    EXPECT_TRUE(f.paintings[0].visible);
    EXPECT_FALSE(f.paintings[8].visible);
    // The fought figures wear the defeat picture, except figure 6.
    EXPECT_EQ(f.home_images[3].picture.at(5, 5), 0xFF0000u);
    EXPECT_EQ(f.home_images[11].picture.at(5, 5), 0xFF0000u);
    EXPECT_EQ(f.home_images[6].picture.at(5, 5), 0x0000FFu);
    EXPECT_EQ(f.home_images[10].picture.at(5, 5), 0x0000FFu);

    // Pictures are only ever shown: a figure gone back to 0 stays on the shelf.
    fig[0] = 0;
    fire(g, g.form.leave_home_button, Event::click);
    EXPECT_TRUE(g.form.map_box.visible);
    EXPECT_FALSE(g.form.my_box.visible);
    enter();
    EXPECT_TRUE(f.home_images[0].visible);
}

TEST_F(Home, CollectionTitlesAndPlayTime) {
    GameState& s = g.state;
    s.item_seen.fill(0);
    s.item_owned.fill(0);
    s.item_owned[1] = 1; // owned: now seen too
    s.item_seen[2] = 1;
    s.hero_level = 120;
    s.stars = 49;
    s.play_time = 12;
    s.title_flags[3] = 1;
    // A leftover entry, to prove that the visit replaces the list.
    g.form.item_list.set_items({"stale"});
    enter();
    EXPECT_EQ(s.item_seen[1], 1);
    // The item list was rebuilt on the way: it holds the one item owned.
    EXPECT_EQ(g.form.item_list.items, std::vector<std::string>{g.tables.item_table[1].name});
    // The total counts only records with a name, since the table also has empty ones. Two are
    // seen: item 1 through being owned and item 2 through its flag.
    int existing = 0;
    for (const Item& i : g.tables.item_table) existing += !i.name.empty();
    EXPECT_EQ(g.form.state_my.caption,
              "アイテム取得\r達成率：2/" + std::to_string(existing) +
                  "\r\r表彰台：【名前入り鉛筆】\r　　　　(Lv100達成)\r　称号：なし\r\rﾌﾟﾚｰ時間："
                  "12ｸﾞｰｸﾞｰ");
    // Both labels carry the same text, so they must be updated together.
    EXPECT_EQ(g.form.state_my2.caption, "Extra【死神】\r");
    EXPECT_EQ(g.form.state_my2a.caption, "Extra【死神】\r");
    EXPECT_EQ(g.form.hana.picture.at(0, 0), 0x010101u);
    for (const Control& m : g.form.memories) EXPECT_FALSE(m.visible) << m.name;
}

// Five badges, each for a goal fully reached. The first visit misses two of them by one, an
// attribute at 296 and a play time of 998, while level, stars and seen items are complete. The
// second visit reaches both.
TEST_F(Home, MemoryBadges) {
    GameState& s = g.state;
    for (int32_t* a : {&s.attr_sun, &s.attr_water, &s.attr_demon, &s.attr_angel, &s.attr_love,
                       &s.attr_hate, &s.attr_flower, &s.attr_wind, &s.attr_dream, &s.attr_curse})
        *a = 297;
    s.attr_past = 0; // not among the ten
    s.play_time = 999;
    s.stars = 9999;
    s.hero_level = 999;
    // Only named items are marked, so records without a name must not be needed for the full
    // collection.
    for (int i = 0; i < item_count; ++i) s.item_seen[i] = !g.tables.item_table[i].name.empty();
    s.attr_curse = 296;
    s.play_time = 998;
    enter();
    EXPECT_FALSE(g.form.memories[0].visible);
    EXPECT_FALSE(g.form.memories[1].visible);
    EXPECT_TRUE(g.form.memories[2].visible);
    EXPECT_TRUE(g.form.memories[3].visible);
    EXPECT_TRUE(g.form.memories[4].visible);
    s.attr_curse = 297;
    s.play_time = 999;
    enter();
    EXPECT_TRUE(g.form.memories[0].visible);
    EXPECT_TRUE(g.form.memories[1].visible);
}

TEST_F(Home, FlowerFallsBackToTheFirstPicture) {
    g.state.plant_growth = 12; // hana3.bmp is missing
    EXPECT_FALSE(g.form.hana.visible);
    enter();
    EXPECT_EQ(g.form.hana.picture.at(0, 0), 0x010101u);
    EXPECT_TRUE(g.form.hana.visible);
    EXPECT_TRUE(fx.platform.boxes.empty());
    EXPECT_FALSE(g.form.state_my.caption.empty());
}

// With the fallback missing too, the visit ends in an error box. The figures come before the
// flower and are already shown; the texts and badges come after it, so even 9999 stars bring no
// badge.
TEST_F(Home, WithoutAnyFlowerTheVisitStopsAfterTheFigures) {
    std::filesystem::remove(scratch.path() / "cg" / "hana1.bmp");
    g.state.figure_owned[2] = 1;
    g.state.stars = 9999;
    enter();
    ASSERT_EQ(fx.platform.boxes.size(), 1u);
    EXPECT_EQ(fx.platform.boxes[0].rfind("error: ", 0), 0u);
    EXPECT_TRUE(g.form.my_box.visible);
    EXPECT_TRUE(g.form.home_images[2].visible);
    EXPECT_EQ(g.form.state_my.caption, "");
    EXPECT_FALSE(g.form.memories[3].visible);
}

TEST_F(Home, PressingAPaintingShowsItLarge) {
    // Painting 3 is figure 23 and shows pic23.bmp. The pixel checked below, (66, 134), is the
    // centre of a 133 by 269 picture.
    picture("pic23.bmp", 133, 269, 0x232323);
    Control& pic23 = g.form.paintings[3];
    g.state.figure_owned[23] = 1;
    g.state.figure_owned[24] = 1;
    enter();
    ASSERT_TRUE(fire(g, pic23, Event::mouse_down));
    EXPECT_TRUE(g.form.pic_box.visible);
    EXPECT_EQ(g.form.pic_box.picture.at(66, 134), 0x232323u);
    // The large picture stays only while the button is held down.
    fire(g, pic23, Event::mouse_up);
    EXPECT_FALSE(g.form.pic_box.visible);
    // pic24.bmp is missing: the last painting is shown again.
    fire(g, g.form.paintings[4], Event::mouse_down);
    EXPECT_TRUE(g.form.pic_box.visible);
    EXPECT_EQ(g.form.pic_box.picture.at(0, 0), 0x232323u);
}

// A figure in state 1 starts its battle: 6 leads to dungeon 21, while 10, 12 and 15 lead to their
// number plus 3. In state 2 the click is still handled, hence the ASSERT, but the hero stays at
// home.
TEST_F(Home, OwnedFiguresCanBeFoughtOnce) {
    struct Case {
        int figure;
        uint8_t state;
        int dungeon; // 0: no battle
    };
    for (Case c : {Case{6, 1, 21}, {6, 2, 0}, {10, 1, 13}, {12, 1, 15}, {15, 1, 18}, {15, 2, 0}}) {
        SCOPED_TRACE(c.figure * 10 + c.state);
        // All cases share one game, so the traces of the previous battle are cleared before the
        // next visit.
        g.state.dungeon_number = 0;
        g.form.danjyon_box.hide();
        g.form.map_box.show();
        g.state.figure_owned[c.figure] = c.state;
        enter();
        ASSERT_TRUE(fire(g, g.form.home_images[c.figure], Event::click));
        EXPECT_EQ(g.state.dungeon_number, c.dungeon);
        EXPECT_EQ(g.form.my_box.visible, c.dungeon == 0);
        EXPECT_EQ(g.form.danjyon_box.visible, c.dungeon != 0);
    }
}

TEST_F(Home, PointingAtAPictureDescribesIt) {
    struct Case {
        Control* c;
        const char* text;
    };
    MainForm& f = g.form;
    for (Case c : {Case{&f.home_images[0], home_text_image1},
                   {&f.home_images[15], home_text_image16},
                   {&f.toy99, home_text_toy99},
                   {&f.paintings[8], home_text_pic28},
                   {&f.memories[2], home_text_memory29}}) {
        fire(g, *c.c, Event::mouse_move);
        EXPECT_EQ(f.f_moji.caption, c.text) << c.c->name;
    }
    // Moving onto the room itself clears the description left by the last picture.
    fire(g, f.my_box, Event::mouse_move);
    EXPECT_EQ(f.f_moji.caption, "");
}

} // namespace

namespace {

// Checks the form as it is built, before any start-up. A control's position is relative to its
// parent, so each direct child must lie between 0 and the panel's width and height. Controls
// nested deeper are measured against their own parent if that is one of the three panels.
TEST(HomeLayout, EveryControlFitsItsPanel) {
    test::GameFixture fx;
    const MainForm& f = fx.game->form;
    for (const Control* panel : {&f.toy_box, &f.my_box, &f.p_box})
        for (const Control* c : f.controls) {
            if (c->parent != panel) continue;
            EXPECT_GE(c->left, 0) << c->name;
            EXPECT_GE(c->top, 0) << c->name;
            EXPECT_LE(c->left + c->width, panel->width) << c->name;
            EXPECT_LE(c->top + c->height, panel->height) << c->name;
        }
}

} // namespace
