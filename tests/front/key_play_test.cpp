// Keyboard play on the window model: where the focus goes and what the keys press, carried out
// on the core as a front end carries them out.
#include "front/key_play.h"
#include "scratch_game.h"
#include "shell/events.h"
#include "shell/start_up.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <string>

namespace verusora {
namespace {

struct KeyPlayTest : ::testing::Test {
    test::GameFixture fx;
    Game& g = *fx.game;
    test::ScratchGameDir scratch;
    FastForward fast;
    Hurry hurry{&fast};
    std::unique_ptr<KeyPlay> kp;

    void SetUp() override {
        g.game_dir = scratch.path();
        start_up(g);
        kp = std::make_unique<KeyPlay>(g.form, &hurry);
        settle_now();
    }
    // What a front end does after the model changed: settle, and carry out what that asks.
    void settle_now() { carry_out(g, settle(*kp)); }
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
    ASSERT_TRUE(fire(g, g.form.Button1, Event::click)); // the name panel
    settle_now();
    struct Case {
        Control* from;
        Key key;
        Mods mods;
        Control* to;
    };
    MainForm& f = g.form;
    const Case cases[] = {
        {&f.Button80, Key::down, {}, &f.Button71},    // 最大HP: お金 below it
        {&f.Button71, Key::up, {}, &f.Button80},      //
        {&f.Button80, Key::right, {}, &f.Button81},   // 最大MP beside it
        {&f.Button81, Key::left, {}, &f.Button80},    //
        {&f.Button80, Key::tab, {}, &f.Button81},     // reading order: along the row first
        {&f.Button81, Key::tab, {}, &f.Button71},     //
        {&f.Button71, Key::tab, {true}, &f.Button81}, // Shift+Tab goes back
        {&f.Button79, Key::down, {}, &f.Button63}, // パラメーターを戻す: OK below, aside
        {&f.name_e, Key::down, {}, &f.Button79},   // out of the field downwards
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
        {{&f.map_box, &f.shop_box}, &f.Button15},              // ＞出る
        {{&f.map_box, &f.help_box}, &f.BitBtn2},               // とじる
        {{&f.map_box, &f.help_box, &f.rank_box}, &f.Button48}, // 戻る: the ranking page
        {{&f.spacial_box}, &f.Button62},                       // ＞戻る: the special dungeons
        {{&f.danjyon_box}, &f.Button16},                       // さがる
        {{&f.yado_box}, &f.Button20},                          // 出る: the inn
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
    stand_on({&g.form.battle_box, &g.form.w_box, &g.form.w1, &g.form.w2});
    key_down(*kp, Key::shift, {true});
    EXPECT_TRUE(fast.on());
    g.state.hero_mp = 0; // the technique stops at its MP check, having been chosen
    const KeyDeed d = key(Key::digit_2, {true});
    EXPECT_EQ(d.press, &g.form.w2);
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
    for (Control* c : {&f.battle_box, &f.w_box, &f.w2, &f.w30}) c->show();
    EXPECT_FALSE(usable(*kp, f.w2));
    EXPECT_TRUE(usable(*kp, f.w30));
}

} // namespace
} // namespace verusora
