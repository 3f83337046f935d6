// A gamepad plays as the keys do: the same deeds from the one table of its buttons.
#include "front/pad.h"
#include "front_fixture.h"
#include "shell/events.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <algorithm>

namespace verusora {
namespace {

struct PadTest : test::FrontFixture {
    PadDeed pad(PadButton b, std::initializer_list<int> draws = {}) {
        for (int v : draws) g.random.force(v);
        PadDeed d = pad_down(*kp, b);
        carry_out(g, d.keys);
        pad_up(*kp, b);
        EXPECT_TRUE(tick(g, timer("Timer2")));
        carry_out(g, settle(*kp));
        return d;
    }
    std::string focused() const { return kp->focus ? kp->focus->name : "(none)"; }
};

TEST_F(PadTest, FromTheTitleToAWonBattle) {
    pad(PadButton::dpad_down);
    fx.platform.answers = {true};
    pad(PadButton::a, {42});
    ASSERT_EQ(focused(), "name_e");
    ASSERT_TRUE(edit_text(g, g.form.name_e, "ゆうき"));
    fx.platform.answers = {true};
    pad(PadButton::a, {17});
    ASSERT_TRUE(showing(g.form.map_box));
    pad(PadButton::a);
    ASSERT_TRUE(showing(g.form.danjyon_box));
    pad(PadButton::a, {1, 5, 4, 4, 0, 5, 0, 2, 0, 3, 7});
    ASSERT_TRUE(showing(g.form.battle_box));
    pad(PadButton::x); // こうげき
    ASSERT_TRUE(showing(g.form.w_box));
    EXPECT_EQ(focused(), "w1");
    pad(PadButton::a);
    ASSERT_TRUE(showing(g.form.e_who_box));
    fx.platform.answers = {false};
    pad(PadButton::a, {1, 2, 0, 1, 3, 0, 3, 3, 5});
    const auto& said = fx.platform.messages;
    EXPECT_NE(std::find(said.begin(), said.end(), "ポルカを倒した"), said.end());
    EXPECT_TRUE(showing(g.form.danjyon_box));
    // B is the way back: さがる, a step towards the entrance.
    const int32_t km = g.state.dungeon_distance;
    pad(PadButton::b);
    EXPECT_EQ(g.state.dungeon_distance, km - 1);
}

// On a list or a bar the d-pad's arrows are the control's own, as the arrow keys are: the
// front end hands them to it; the arrows it does not take move the focus on.
TEST_F(PadTest, AListOrABarTakesTheArrowsItMovesBy) {
    fire(g, g.form.help_button, Event::click);
    ASSERT_TRUE(showing(g.form.help_box));
    focus_on(*kp, &g.form.e_sp_l);
    for (PadButton b : {PadButton::dpad_left, PadButton::dpad_right}) {
        const PadDeed d = pad_down(*kp, b);
        EXPECT_EQ(d.keys.own_move, b == PadButton::dpad_left ? Key::left : Key::right);
        EXPECT_EQ(focused(), "e_sp_l");
    }
    EXPECT_EQ(pad_down(*kp, PadButton::dpad_left, true).keys.own_move, Key::other); // in a wait
    EXPECT_EQ(pad_down(*kp, PadButton::dpad_down).keys.own_move, Key::other);
    EXPECT_NE(focused(), "e_sp_l");
}

TEST_F(PadTest, AListTakesUpAndDownItsSidesLeadAway) {
    pad(PadButton::dpad_down);
    fx.platform.answers = {true};
    pad(PadButton::a, {42});
    ASSERT_TRUE(edit_text(g, g.form.name_e, "ゆうき"));
    fx.platform.answers = {true};
    pad(PadButton::a, {17});
    ASSERT_TRUE(showing(g.form.map_box));
    fire(g, g.form.items_button, Event::click);
    ASSERT_TRUE(showing(g.form.item_box));
    carry_out(g, settle(*kp));
    focus_on(*kp, &g.form.item_list);
    for (PadButton b : {PadButton::dpad_up, PadButton::dpad_down}) {
        EXPECT_EQ(pad_down(*kp, b).keys.own_move, b == PadButton::dpad_up ? Key::up : Key::down);
        EXPECT_EQ(focused(), "item_list");
    }
    EXPECT_EQ(pad_down(*kp, PadButton::dpad_right).keys.own_move, Key::other);
    EXPECT_NE(focused(), "item_list");
}

TEST_F(PadTest, TriggersHurryStartAsksForTheSettings) {
    for (PadButton t : {PadButton::left_trigger, PadButton::right_trigger}) {
        pad_down(*kp, t);
        EXPECT_TRUE(fast.on());
        pad_up(*kp, t);
        EXPECT_FALSE(fast.on());
    }
    // Both held, one let go: still hurrying.
    pad_down(*kp, PadButton::left_trigger);
    pad_down(*kp, PadButton::right_trigger);
    pad_up(*kp, PadButton::left_trigger);
    EXPECT_TRUE(fast.on());
    pad_up(*kp, PadButton::right_trigger);
    EXPECT_FALSE(fast.on());
    EXPECT_TRUE(pad_down(*kp, PadButton::start).open_settings);
    EXPECT_FALSE(pad_down(*kp, PadButton::start, true).open_settings); // not during a wait
    EXPECT_TRUE(showing(g.form.start_box));
}

TEST(Stick, LeansOnceUntilItRestsAgain) {
    struct Step {
        int x, y;
        int lean;
    };
    const int right = static_cast<int>(PadButton::dpad_right);
    const int up = static_cast<int>(PadButton::dpad_up);
    const Step steps[] = {
        {5000, 0, -1},        // inside the dead zone
        {20000, 3000, right}, // past a third: right
        {30000, 0, -1},       // still right: no second move
        {9000, 0, -1},        // between: still leaning
        {20000, 0, -1},       //
        {2000, 0, -1},        // rests
        {20000, 0, right},    // and leans again
        {1000, -25000, up},   // turned up
    };
    Stick s;
    for (const Step& st : steps) {
        SCOPED_TRACE(std::to_string(st.x) + "," + std::to_string(st.y));
        EXPECT_EQ(stick_moved(s, st.x, st.y), st.lean);
    }
}

TEST(PadHelp, NamesEveryButtonThatDoesSomething) {
    const std::string line = pad_help_line();
    for (const char* part : {"A 押す", "B もどる", "X・Y・LB 戦闘", "START 設定", "LT・RT 早送り"})
        EXPECT_NE(line.find(part), std::string::npos) << part;
}

} // namespace
} // namespace verusora
