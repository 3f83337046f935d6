/*
 * Drives status_refresh, the pass that brings the game state within its limits, derives unlocks,
 * titles and technique levels from it, and writes the outcome to the main form's controls. The
 * tests set state fields by hand, run the pass one or more times, then read back the state, the
 * captions and the messages the test platform collected. Much of what they pin down is order
 * inside one pass: whether a value is limited before or after it is shown, and whether a derived
 * flag reaches its button at once or a pass later.
 */
#include "test_platform.h"

#include "progress/status_refresh.h"
#include "shell/status_panels.h"
#include "shell/technique_table.h"
#include "state/load.h"

#include <gtest/gtest.h>

#include <functional>

using namespace verusora;

namespace {

// The references bind in declaration order, so fx must come first, then g, and s and f after g;
// moved above g, they would be bound through a reference not yet set. gtest builds a new fixture
// for each test, so no state carries over.
struct Refresh : ::testing::Test {
    test::GameFixture fx;
    Game& g = *fx.game;
    GameState& s = g.state;
    MainForm& f = g.form;
    void SetUp() override {
        // The real tables are needed because tests compare captions and messages with names read
        // from them. The values below are a baseline that a test body overrides, as it runs after
        // SetUp; the maximum HP of 60 puts the tenth at 6.
        load_tables(g.tables, std::filesystem::path(GAME_DIR) / "dat");
        s.hero_level = 1;
        s.hero_max_hp = 60;
        s.hero_hp = 60;
        s.spirit_value = 15;
        s.max_lifespan = 150;
        s.max_defence = 999;
        s.message_delay_ms = 250;
    }
};

} // namespace

TEST_F(Refresh, OneShotEventsFireOnceOverManyRefreshes) {
    s.stars = 9999;
    s.hero_level = 999;
    s.attr_past = 297;
    s.attr_betrayal = 297;
    s.money = 100000;
    // The conditions stay met through all 20 passes, so an event without a guard would post its
    // message 20 times. The item count of 1 below shows that the gift, too, is given once.
    for (int i = 0; i < 20; ++i) status_refresh(g);
    auto count = [&](const std::string& text) {
        return std::count(fx.platform.messages.begin(), fx.platform.messages.end(), text);
    };
    EXPECT_EQ(count("それは遠い想い出の地、約束の場所。『豪傑達の黄昏』が出現した！"), 1);
    EXPECT_EQ(count("【カード化】の技を修得した！"), 1);
    EXPECT_EQ(count("↓\r↓\r称号【エレメンツ】が授与された！"), 1);
    EXPECT_EQ(count("【" + g.tables.item_table[292].name + "】を入手した！"), 1);
    EXPECT_EQ(s.map_unlocked[22], 1);
    EXPECT_EQ(s.technique_level(22), 1);
    EXPECT_EQ(s.title_flags[6], 1);
    EXPECT_EQ(s.item_owned[292], 1);
    EXPECT_TRUE(f.map22.visible);
}

// Map 4 open and level 101 set the flag of map 10, and its button shows after a single pass, so
// flags must be derived before buttons are updated.
TEST_F(Refresh, DerivedMapFlagShowsItsButtonInTheSameRefresh) {
    s.map_unlocked[4] = 1;
    s.hero_level = 101;
    status_refresh(g);
    EXPECT_EQ(s.map_unlocked[10], 1);
    EXPECT_TRUE(f.map10.visible);
    EXPECT_FALSE(f.map9.visible);
    s.map_unlocked[9] = 1; // needs map 3 too
    status_refresh(g);
    EXPECT_FALSE(f.map9.visible);
    s.map_unlocked[3] = 1;
    status_refresh(g);
    EXPECT_TRUE(f.map9.visible);
}

// Stars only ever reveal these buttons: map_spacial is hidden at 99, shown at 100, and still shown
// when the stars drop to 0.
TEST_F(Refresh, TownButtonsAppearWithStarsAndStay) {
    s.stars = 99;
    status_refresh(g);
    EXPECT_FALSE(f.map_spacial.visible);
    EXPECT_TRUE(f.card_b.visible);
    s.stars = 100;
    status_refresh(g);
    EXPECT_TRUE(f.map_spacial.visible);
    EXPECT_TRUE(f.map8.visible);
    s.stars = 0;
    status_refresh(g);
    EXPECT_TRUE(f.card_b.visible);
    EXPECT_TRUE(f.aiko_b.visible);
    EXPECT_TRUE(f.map_spacial.visible);
    s.stars = 1000;
    s.hero_level = 300;
    status_refresh(g);
    EXPECT_TRUE(f.aiko_bk(9).visible);
    EXPECT_FALSE(f.aiko_bk(10).visible);
}

// The caption lags one pass behind the limits: friendship 35 is written as 35 and then stored as
// 30, which the second pass shows. The closing line of the text also appears only in that second
// pass.
TEST_F(Refresh, PetTextIsWrittenBeforeTheLimits) {
    s.pet_name = "ヂャウ";
    s.pet_friendship = 35;
    s.pet_wisdom = 12;
    s.pet_life = 25;
    s.pet_strength = 3;
    status_refresh(g);
    EXPECT_EQ(f.p_state_l.caption,
              "▼ヂャウちゃん-----------------\r友情：35\r強さ：3\r賢さ：12\r生命：25\r\r");
    EXPECT_EQ(s.pet_friendship, 30);
    EXPECT_EQ(s.pet_wisdom, 10);
    EXPECT_EQ(s.pet_life, 20);
    status_refresh(g);
    EXPECT_EQ(f.p_state_l.caption,
              "▼ヂャウちゃん-----------------\r友情：30\r強さ：3\r賢さ：10\r生命：20\r\r"
              "目がハートマーク♪");
    EXPECT_EQ(s.title_flags[5], 0);
}

// Technique 2 goes from level 9 to 10, which grants technique 30 at level 1 in the same pass.
// Technique 5 had 12 practice and ends at 0, so the surplus is not carried over. Techniques are
// handled one at a time, so the evolution messages come before technique 5's level-up.
TEST_F(Refresh, LevelUpThenEvolutionInTheSameRefresh) {
    s.technique_level(2) = 9;
    s.technique_practice(2) = 10;
    s.technique_level(5) = 1;
    s.technique_practice(5) = 12;
    status_refresh(g);
    EXPECT_EQ(s.technique_level(2), 10);
    EXPECT_EQ(s.technique_level(30), 1);
    EXPECT_EQ(s.technique_level(5), 2);
    EXPECT_EQ(s.technique_practice(5), 0);
    std::vector<std::string>& m = fx.platform.messages;
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], "【" + technique_level_name(g, 2, 9) + "】\r↓\r【" +
                        technique_level_name(g, 2, 10) + "】へLvup！");
    EXPECT_EQ(m[1], "なんと・・・・");
    EXPECT_EQ(m[2], "【剣術】が\r↓\r【タマネギ剣】に進化した！");
    EXPECT_EQ(m[3].substr(0, 3), "【"); // technique 5's level-up comes after
}

// The low-HP colour includes the tenth itself: 6 of 60 has it, 7 is back to 0xFFFFFF, and HP below
// 1 has a colour of its own. Spirit is raised to 1, while attributes and money stop at 0.
TEST_F(Refresh, HpColourAndNormalisation) {
    s.hero_hp = 6; // max 60: at the tenth
    s.spirit_value = -50;
    s.attr_sun = 400;
    s.attr_water = -3;
    s.money = -10;
    status_refresh(g);
    EXPECT_EQ(f.state_l.font.color, 0xFF0000u);
    EXPECT_EQ(s.spirit_value, 1);
    EXPECT_EQ(s.attr_sun, 297);
    EXPECT_EQ(s.attr_water, 0);
    EXPECT_EQ(s.money, 0);
    s.hero_hp = -5;
    status_refresh(g);
    EXPECT_EQ(s.hero_hp, 0);
    EXPECT_EQ(f.state_l.font.color, 0x800000u);
    s.hero_hp = 7;
    status_refresh(g);
    EXPECT_EQ(f.state_l.font.color, 0xFFFFFFu);
}

// Each limit keeps its place around the display of its value: HP below 1 is shown once before
// it becomes 0, a combo past 999 is never shown.
TEST_F(Refresh, LimitsAroundTheirDisplays) {
    s.hero_hp = -5;
    s.combo = 1500;
    status_refresh(g);
    EXPECT_NE(f.state_l.caption.find("Hp：-5/60"), std::string::npos);
    EXPECT_EQ(f.combo_l.caption, "999combo");
    status_refresh(g);
    EXPECT_NE(f.state_l.caption.find("Hp：0/60"), std::string::npos);
}

TEST_F(Refresh, EnemyPanelsFollowTheirSlots) {
    EnemySlot& e = s.slot(2);
    e.name = "ｽﾗｲﾑ";
    // The status alone hides the panel here, since HP is still 10.
    e.status = status_dead;
    e.hp = 10;
    status_refresh(g);
    EXPECT_FALSE(f.e_state2.visible);
    e.status = status_sleep;
    // HP is above the maximum on purpose: the panel shows 10/8 first, and only then is the value
    // cut to 8.
    e.job = 45;
    e.max_hp = 8;
    e.level = 3;
    status_refresh(g);
    EXPECT_TRUE(f.e_state2.visible);
    EXPECT_NE(f.e_state2.caption.find("／戦士の名残\rLv:3\rHp:10/8"), std::string::npos);
    EXPECT_NE(f.e_state2.caption.find("<眠>"), std::string::npos);
    EXPECT_EQ(e.hp, 8);
}

// Level 12 is cut to 10 and the practice cleared, yet the gauge stands at 10 rather than at the
// practice of 0. Selecting technique 0 means none, which empties the caption and hides the gauge.
TEST_F(Refresh, TechniquePanelAtMaxLevel) {
    s.selected_technique = 4;
    s.technique_level(4) = 12;
    s.technique_practice(4) = 5;
    status_refresh(g);
    EXPECT_EQ(s.technique_level(4), 10);
    EXPECT_EQ(s.technique_practice(4), 0);
    EXPECT_EQ(f.w_lv.caption, "Max");
    EXPECT_EQ(f.w_exp2.gauge_pos, 10);
    EXPECT_EQ(f.w_aboutl.caption, "威力依存:");
    s.selected_technique = 0;
    status_refresh(g);
    EXPECT_EQ(f.w_lv.caption, "");
    EXPECT_FALSE(f.w_exp2.visible);
}

// A refresh that would change nothing is skipped; whatever it reads changing must still show.
TEST_F(Refresh, ChangesAfterASettledRefreshAreShown) {
    s.selected_technique = 4;
    s.technique_level(4) = 3;
    // The changes run in order and add up: the stars set by the first are still 12 when the second
    // spoils the label, so the pass must write the same caption again.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a state field", [&] { s.stars = 12; }},
        {"a control the refresh writes", [&] { f.star_l.set_caption("x"); }},
        {"a table it shows",
         [&] {
             // Names are indexed from 0 and techniques from 1, so entry 3 belongs to the selected
             // technique 4. The edit raises the generation along with the name.
             g.tables.technique_names[3] = "ほし";
             ++g.tables.generation;
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        status_refresh(g);
        status_refresh(g); // settled: nothing left to change
        change();
        status_refresh(g);
        EXPECT_EQ(f.star_l.caption, "Star " + std::to_string(s.stars) + "個");
        EXPECT_EQ(f.w_name.caption.substr(0, f.w_name.caption.find('\r')),
                  g.tables.technique_names[3]);
    }
    EXPECT_EQ(f.star_l.caption, "Star 12個");
    EXPECT_TRUE(f.w_name.caption.starts_with("ほし\r"));
}

// The blinking mark is the one control the refresh is blind to: its blinks leave a settled
// refresh settled, and no refresh ever touches it.
TEST_F(Refresh, TheMarksBlinkLeavesASettledRefreshSettled) {
    status_refresh(g);
    status_refresh(g);
    ASSERT_TRUE(status_refresh_settled(g));
    f.mark.set_visible(!f.mark.visible);
    f.mark.move_to(5, 5);
    EXPECT_TRUE(status_refresh_settled(g));
    f.point_l.set_caption("x"); // any other control
    EXPECT_FALSE(status_refresh_settled(g));

    // Zeroing the version makes any later touch visible, as the check after the full refresh
    // expects it to be 0 still.
    for (Control* c : f.controls)
        if (c->refresh_blind) c->version = 0;
    s.stars = 40, s.money = 9000, s.hero_level = 30; // a full refresh with much to show
    status_refresh(g);
    for (const Control* c : f.controls) {
        if (!c->refresh_blind) continue;
        EXPECT_EQ(c->version, 0u) << c->name << " was touched by the refresh";
    }
}

// A class code past the class table (100..255 fit the saved byte) must not read past it.
TEST_F(Refresh, ClassCodePastTheTableShowsAsNoClass) {
    for (int c : {100, 200, 255}) {
        s.current_class = static_cast<uint8_t>(c);
        status_refresh(g);
        EXPECT_EQ(f.job_n_l.caption, "？？？？＞") << c;
        EXPECT_EQ(f.job_l.caption, "？？？？＞exp:30/30") << c;
    }
}
