// Keyboard play on the window model: where the focus goes and what the keys press, carried out
// on the core as a front end carries them out.
#include "front_fixture.h"
#include "shell/events.h"
#include "title/opening.h"
#include "title/story.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <algorithm>
#include <fstream>
#include <string>

namespace verusora {
namespace {

struct KeyPlayTest : test::FrontFixture {
    KeyDeed key(Key k, Mods m = {}) {
        KeyDeed d = key_down(*kp, k, m);
        carry_out(g, d);
        settle_now();
        return d;
    }
    std::string focused() const { return kp->focus ? kp->focus->name : "(none)"; }
    // The game's own screens, without the title.
    void stand_on(std::initializer_list<Control*> shown) {
        g.form.start_box.hide();
        for (Control* c : shown) c->show();
        settle_now();
    }
};

TEST_F(KeyPlayTest, TitleToMapByKeysAloneKeepsTheTypedName) {
    // The title takes its first button, so Enter works at once; Down reaches the next one.
    EXPECT_EQ(focused(), "Button39");
    key(Key::down);
    EXPECT_EQ(focused(), "Button1");
    fx.platform.answers = {true};
    key(Key::enter);
    ASSERT_TRUE(showing(g.form.name_box));
    // The name panel opens on its field: letters typed at once land in it.
    EXPECT_EQ(focused(), "name_e");
    ASSERT_TRUE(edit_text(g, g.form.name_e, "ゆうき"));
    // Enter in the field confirms the name, never NAME DEFAULT or another button.
    fx.platform.answers = {true};
    key(Key::enter);
    EXPECT_EQ(fx.platform.boxes.back(), "「ゆうき」：いいですか？");
    EXPECT_EQ(g.state.hero_name, "ゆうき");
    EXPECT_TRUE(showing(g.form.map_box));
    EXPECT_EQ(focused(), "map2");
}

TEST_F(KeyPlayTest, ArrowsMoveOnTheScreenAndTabInReadingOrder) {
    fx.platform.answers = {true};
    ASSERT_TRUE(fire(g, c("Button1"), Event::click)); // the name panel
    settle_now();
    struct Case {
        Control* from;
        Key key;
        Mods mods;
        Control* to;
    };
    MainForm& f = g.form;
    const Case cases[] = {
        {&c("Button80"), Key::down, {}, &c("Button71")},    // 最大HP: お金 below it
        {&c("Button71"), Key::up, {}, &c("Button80")},      //
        {&c("Button80"), Key::right, {}, &c("Button81")},   // 最大MP beside it
        {&c("Button81"), Key::left, {}, &c("Button80")},    //
        {&c("Button80"), Key::tab, {}, &c("Button81")},     // reading order: along the row first
        {&c("Button81"), Key::tab, {}, &c("Button71")},     //
        {&c("Button71"), Key::tab, {true}, &c("Button81")}, // Shift+Tab goes back
        {&c("Button79"), Key::down, {}, &c("Button63")}, // パラメーターを戻す: OK below, aside
        {&f.name_e, Key::down, {}, &c("Button79")},      // out of the field downwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from->name + " " + std::to_string(static_cast<int>(c.key)));
        kp->focus = c.from;
        key(c.key, c.mods);
        EXPECT_EQ(focused(), c.to->name);
    }
    // Left and right belong to the field's text.
    kp->focus = &f.name_e;
    EXPECT_FALSE(key(Key::left).used);
    EXPECT_EQ(focused(), "name_e");
}

// Escape presses the panel's way back, found by its role: the captions are blanked here.
TEST_F(KeyPlayTest, EscapeTakesThePanelsWayBackByItsRole) {
    for (Control* c : g.form.controls) c->caption.clear();
    MainForm& f = g.form;
    struct Case {
        std::vector<Control*> shown;
        Control* way_back;
    };
    const Case cases[] = {
        {{&f.map_box, &f.shop_box}, &c("Button15")},              // ＞出る
        {{&f.map_box, &f.help_box}, &c("BitBtn2")},               // とじる
        {{&f.map_box, &f.help_box, &f.rank_box}, &c("Button48")}, // 戻る: the ranking page
        {{&f.spacial_box}, &c("Button62")},                       // ＞戻る: the special dungeons
        {{&f.danjyon_box}, &c("Button16")},                       // さがる
        {{&f.yado_box}, &c("Button20")},                          // 出る: the inn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way_back->name);
        for (Control* p : {&f.map_box, &f.shop_box, &f.help_box, &f.rank_box, &f.spacial_box,
                           &f.danjyon_box, &f.yado_box})
            p->hide();
        f.start_box.hide();
        for (Control* p : c.shown) p->show();
        settle_now();
        KeyDeed d = key_down(*kp, Key::escape, {});
        EXPECT_TRUE(d.used);
        EXPECT_EQ(d.press, c.way_back);
    }
}

TEST_F(KeyPlayTest, ShiftHurriesAndTheDigitsStillChooseTheTechnique) {
    for (Timer* t : g.form.timers) t->stop();
    stand_on({&g.form.battle_box, &g.form.w_box, &c("w1"), &c("w2")});
    key_down(*kp, Key::shift, {true});
    EXPECT_TRUE(fast.on());
    g.state.hero_mp = 0; // the technique stops at its MP check, having been chosen
    const KeyDeed d = key(Key::digit_2, {true});
    EXPECT_EQ(d.press, &c("w2"));
    EXPECT_EQ(g.state.selected_technique, 2);
    EXPECT_EQ(fx.platform.messages.back(), "Mpが足りません");
    key_up(*kp, Key::shift);
    EXPECT_FALSE(fast.on());
    // F switches it on for good.
    key(Key::f);
    EXPECT_TRUE(fast.toggled);
}

TEST_F(KeyPlayTest, FocusNeverRestsOnWhatIsCoveredHiddenOrDisabled) {
    MainForm& f = g.form;
    stand_on({&f.map_box});
    // The help panel over the map: only its own controls are reached.
    f.help_box.show();
    settle_now();
    for (Control* c : reachable(*kp)) {
        SCOPED_TRACE(c->name);
        EXPECT_TRUE(showing(*c) && c->enabled);
        EXPECT_TRUE(c->parent == &f.help_box || c->parent == &f.rank_box);
    }
    EXPECT_EQ(panel_of(*kp, *kp->focus), &f.help_box);
    // A button disabled under the focus loses it; the focus goes on in the panel.
    Control* was = kp->focus;
    was->set_enabled(false);
    settle_now();
    EXPECT_NE(kp->focus, was);
    EXPECT_FALSE(usable(*kp, *was));
    // A technique covered by the one over it is not offered.
    f.help_box.hide();
    for (Control* c : {&f.battle_box, &f.w_box, &c("w2"), &c("w30")}) c->show();
    EXPECT_FALSE(usable(*kp, c("w2")));
    EXPECT_TRUE(usable(*kp, c("w30")));
}

// After a round the command box opens again on the command last chosen, the menu on the
// technique last used; a way back is not remembered.
TEST_F(KeyPlayTest, PanelsOpenAgainOnWhatWasChosenThere) {
    for (Timer* t : g.form.timers) t->stop();
    MainForm& f = g.form;
    stand_on({&f.battle_box, &c("w1"), &c("w2"), &c("w8"), &c("w9")});
    EXPECT_EQ(focused(), "w1_b");
    g.state.hero_mp = 0;
    key(Key::s); // まほう
    ASSERT_TRUE(showing(f.m_box));
    EXPECT_EQ(focused(), "w8");
    kp->focus = &c("w9");
    key(Key::enter); // 占星術, chosen and refused for want of MP
    EXPECT_EQ(fx.platform.messages.back(), "Mpが足りません");
    // The round: the boxes go, and the command box comes back.
    for (Control* c : {&f.battle_box, &f.m_box}) c->hide();
    settle_now();
    f.battle_box.show();
    settle_now();
    EXPECT_EQ(focused(), "w2_b");
    key(Key::enter);
    EXPECT_EQ(focused(), "w9");
    // Escape through the item list's Cancel: the list opens on its first control next time.
    f.battle_box.hide();
    f.m_box.hide();
    f.item_box.show();
    settle_now();
    const std::string first = focused();
    key(Key::escape);
    EXPECT_FALSE(showing(f.item_box));
    f.item_box.show();
    settle_now();
    EXPECT_EQ(focused(), first);
}

// A click is a choice as a key's press is: a player who mixes mouse and keys finds the command
// box, the menu and the target box opening on what was last chosen there by either. A way back
// clicked, or a control the focus cannot reach, leaves the memory alone.
TEST_F(KeyPlayTest, PanelsOpenAgainOnWhatTheMouseChoseThere) {
    for (Timer* t : g.form.timers) t->stop();
    MainForm& f = g.form;
    stand_on({&f.battle_box, &c("w1"), &c("w2"), &c("w8"), &c("w9")});
    // As the desktop does it: told before the click goes to the core.
    auto click = [&](const char* name) {
        chosen_by_pointer(*kp, c(name));
        ASSERT_TRUE(fire(g, c(name), Event::click));
        settle_now();
    };
    auto round = [&](std::initializer_list<Control*> boxes, Control& back) {
        for (Control* b : boxes) b->hide();
        settle_now();
        back.show();
        settle_now();
    };
    g.state.hero_mp = 0;
    click("w2_b"); // まほう
    ASSERT_TRUE(showing(f.m_box));
    EXPECT_EQ(focused(), "w8");
    click("w9"); // 占星術, chosen and refused for want of MP
    EXPECT_EQ(fx.platform.messages.back(), "Mpが足りません");
    round({&f.battle_box, &f.m_box}, f.battle_box);
    EXPECT_EQ(focused(), "w2_b");
    key(Key::enter);
    EXPECT_EQ(focused(), "w9");

    f.battle_box.hide();
    f.m_box.hide();
    for (Control* e : {&f.e_who_box, &c("e1"), &c("e2"), &c("e3")}) e->show();
    settle_now();
    EXPECT_EQ(focused(), "e1");
    chosen_by_pointer(*kp, c("e3"));      // the round it starts is another test's
    chosen_by_pointer(*kp, c("Button8")); // Cancel: a way back
    chosen_by_pointer(*kp, c("e4"));      // hidden
    round({&f.e_who_box}, f.e_who_box);
    EXPECT_EQ(focused(), "e3");
}

// The opening, and the ending once it has run, are skipped as a click on their picture does.
TEST_F(KeyPlayTest, TheOpeningAndTheFinishedEndingGiveWayToEnterSpaceAndEscape) {
    for (Key k : {Key::enter, Key::space, Key::escape}) {
        SCOPED_TRACE(static_cast<int>(k));
        ASSERT_TRUE(fire(g, c("BitBtn7"), Event::click));
        settle_now();
        ASSERT_TRUE(showing(g.form.open_box));
        EXPECT_EQ(kp->focus, nullptr);
        key(k);
        EXPECT_FALSE(showing(g.form.open_box));
        EXPECT_TRUE(showing(g.form.start_box));
    }
    start_ending(g);
    settle_now();
    key(Key::enter); // while the ending scrolls, as a click, nothing
    EXPECT_TRUE(showing(g.form.open_box));
    g.tables.ending_text[1] = "end";
    for (int i = 0; i < 31; ++i) ASSERT_TRUE(tick(g, timer("Timer8")));
    key(Key::escape);
    EXPECT_TRUE(showing(g.form.start_box));
    EXPECT_FALSE(showing(g.form.open_box));
}

// Every page of a story offers →OK to Enter as soon as it is typed.
TEST_F(KeyPlayTest, TheStoryWindowsOkTakesEnterOnEveryPage) {
    std::string script = "0\nABCD\n0\nEFGH\n3\n-\n";
    for (int i = 3; i < 256; ++i) script += "99\n-\n";
    std::ofstream(scratch.path() / "dat" / "story5.dat", std::ios::binary) << script;
    KeyPlay story(g.form2, &hurry);
    play_story(g, 5);
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(tick(g, g.form2.story_timer));
        ASSERT_TRUE(g.form2.ok_bb.visible);
        carry_out(g, settle(story));
        ASSERT_EQ(story.focus, &g.form2.ok_bb);
        const KeyDeed d = key_down(story, Key::enter, {});
        carry_out(g, d);
        EXPECT_FALSE(g.form2.ok_bb.visible);
        carry_out(g, settle(story));
        EXPECT_EQ(story.focus, nullptr);
        settle(*kp);
        EXPECT_EQ(kp->focus, nullptr); // the main window is put away meanwhile
    }
    ASSERT_TRUE(tick(g, g.form2.story_timer)); // the closing
    EXPECT_FALSE(g.form2.visible);
}

// The whole way by keys, the random draws those of the first dungeon's scenario: after every
// change of screen Enter, Z or Escape works at once, no Tab needed.
TEST_F(KeyPlayTest, FromTheTitleToAWonBattleAndThroughTheInnWithoutTab) {
    auto press = [&](Key k, std::initializer_list<int> draws = {}) {
        for (int v : draws) g.random.force(v);
        key(k);
        ASSERT_TRUE(tick(g, timer("Timer2"))); // the window idles a moment: a status refresh
        settle_now();
    };
    GameState& s = g.state;
    press(Key::down);
    fx.platform.answers = {true};
    press(Key::enter, {42});
    ASSERT_EQ(focused(), "name_e");
    ASSERT_TRUE(edit_text(g, g.form.name_e, "ゆうき"));
    fx.platform.answers = {true};
    press(Key::enter, {17});
    ASSERT_TRUE(showing(g.form.map_box));
    EXPECT_EQ(focused(), "map2");
    press(Key::enter);
    ASSERT_TRUE(showing(g.form.danjyon_box));
    EXPECT_EQ(focused(), "Button27");
    press(Key::z, {1, 5, 4, 4, 0, 5, 0, 2, 0, 3, 7}); // an encounter with one ポルカ
    ASSERT_TRUE(showing(g.form.battle_box));
    EXPECT_EQ(focused(), "w1_b");
    press(Key::enter);
    ASSERT_TRUE(showing(g.form.w_box));
    EXPECT_EQ(focused(), "w1");
    EXPECT_EQ(s.selected_technique, 1);
    press(Key::enter);
    ASSERT_TRUE(showing(g.form.e_who_box));
    EXPECT_EQ(focused(), "e1");
    fx.platform.answers = {false}; // the enemy's spirit is not taken
    press(Key::enter, {1, 2, 0, 1, 3, 0, 3, 3, 5});
    EXPECT_NE(std::find(fx.platform.messages.begin(), fx.platform.messages.end(), "ポルカを倒した"),
              fx.platform.messages.end());
    ASSERT_TRUE(showing(g.form.danjyon_box));
    EXPECT_EQ(focused(), "Button27"); // the dungeon's panel again, its first button
    // Back out by X, step by step, and on the map across to the shops by the arrows.
    press(Key::x);
    press(Key::x);
    ASSERT_TRUE(showing(g.form.map_box));
    EXPECT_EQ(focused(), "map2"); // where the player was
    press(Key::right);
    EXPECT_EQ(focused(), "Button14");
    press(Key::enter);
    ASSERT_TRUE(showing(g.form.shop_box));
    EXPECT_EQ(focused(), "Button19");
    press(Key::enter);
    ASSERT_TRUE(showing(g.form.yado_box));
    EXPECT_EQ(focused(), "Button26");
    const int32_t money = s.money;
    s.hero_hp = 1;
    press(Key::enter); // the small room
    EXPECT_EQ(s.money, money - 10);
    EXPECT_EQ(s.hero_hp, s.hero_max_hp);
    press(Key::escape);
    ASSERT_TRUE(showing(g.form.shop_box));
    press(Key::escape);
    EXPECT_TRUE(showing(g.form.map_box));
    EXPECT_FALSE(showing(g.form.shop_box));
}

} // namespace
} // namespace verusora
