/*
 * Follows the hero's turn from the command buttons to the end of a use. The Turns tests click or
 * hover over the form's controls and check what is shown, offered or refused before anything is
 * spent. The BattleUse tests skip the menus: they write target and technique into the state and
 * call hero_action with scripted draws, so that the spirit value, the level and the order of
 * messages can be checked after a complete use.
 */
#include "battle_fixture.h"

#include "battle/turns.h"

using namespace verusora;

namespace {

using Turns = test::BattleFixture;

TEST_F(Turns, NotEnoughMpRefusesAndSpendsNothing) {
    int t = 8; // まじゅつ
    int32_t cost = technique_mp_cost(g(), t);
    // A free technique could not be refused, and cost - 1 below would be negative.
    ASSERT_GT(cost, 0);
    s().technique_level(t) = 1;
    s().hero_mp = cost - 1;
    f().battle_box.show();
    f().m_box.show();
    f().majutsu_button.on_click();
    EXPECT_EQ(platform.messages.back(), "Mpが足りません");
    EXPECT_EQ(s().hero_mp, cost - 1);
    EXPECT_EQ(s().technique_practice(t), 0);
    EXPECT_EQ(s().spirit_value, 15);
    EXPECT_TRUE(f().m_box.visible);
    EXPECT_TRUE(f().battle_box.visible);
}

TEST_F(Turns, TargetChoiceOffersLivingSlotsWithLongNamesCut) {
    enemy(1, 10).name = "ロングネーム"; // 12 bytes
    enemy(2, 0);
    enemy(3, 10).name = "ゴモジナマ"; // 10 bytes
    f().battle_box.show();
    f().dekopin_button.on_click();
    EXPECT_FALSE(f().battle_box.visible);
    EXPECT_TRUE(f().e_who_box.visible);
    EXPECT_TRUE(f().e1.visible);
    // A caption holds at most 10 bytes. The 12-byte name keeps its first four characters, 8 bytes,
    // and gains two dots, while the name of exactly 10 bytes below stays whole.
    EXPECT_EQ(f().e1.caption, "ロングネ..");
    EXPECT_FALSE(f().e2.visible);
    EXPECT_EQ(f().e3.caption, "ゴモジナマ");
    EXPECT_FALSE(f().e4.visible);

    f().cancel_target_button.on_click(); // Cancel: back to the commands, nothing spent
    EXPECT_FALSE(f().e_who_box.visible);
    EXPECT_TRUE(f().battle_box.visible);
    EXPECT_EQ(s().technique_practice(1), 0);
}

TEST_F(Turns, TargetMarkSitsOverTheSlotsQuarter) {
    f().target_button(4).on_mouse_move();
    EXPECT_EQ(f().mark.left, f().cg.left + 142);
    EXPECT_EQ(f().mark.top, f().cg.top + 100);
    // Only the hovered slot's label turns opaque; the first slot's stays transparent.
    EXPECT_FALSE(f().e_state4.transparent);
    EXPECT_TRUE(f().e_state.transparent);
}

TEST_F(Turns, AttackMenuBowRulesByClass) {
    s().technique_level(3) = 5;
    s().technique_level(31) = 1;
    // Both bows are learned here. In either class the dark bow takes the ordinary one's place in
    // the menu, but only class 2 can press it.
    for (int cls : {2, 1}) {
        s().current_class = static_cast<uint8_t>(cls);
        f().attack_menu_button.on_click();
        EXPECT_TRUE(f().dark_yumiya_button.visible);
        EXPECT_EQ(f().dark_yumiya_button.enabled, cls == 2);
        EXPECT_FALSE(f().yumiya_button.visible);
        EXPECT_TRUE(f().w_box.visible);
    }
}

// Uses that end in the victory step: one enemy that the blow fells, so the battle ends there.
struct BattleUse : Turns {
    // Sets up the enemy, target and selection anew on each call, so one test can run it several
    // times. The single hit point makes sure that the blow ends the battle.
    void fell_with_decopin() {
        enemy(1, 1);
        s().target_slot = 1;
        s().selected_technique = 1;
        // Random(3), critical, then victory: experience, money, technique... found items.
        force({0, 1, 0, 1, 0, 1, 1, 1});
        hero_action(g());
    }
};

TEST_F(BattleUse, SpiritDecaysEveryUseAndNeverBelowOne) {
    struct Case {
        int32_t before, after;
    } cases[] = {{140, 137}, {1, 1}, {2, 1}, {15, 14}};
    // The loss grows with the value but is at least 1 until the floor: 140 loses 3, 15 and 2 lose
    // 1, and 1 stays at 1.
    for (const Case& c : cases) {
        s().spirit_value = c.before;
        fell_with_decopin();
        EXPECT_EQ(s().spirit_value, c.after) << c.before;
    }
}

TEST_F(BattleUse, TenthUseLevelsUpBeforeTheAnnouncement) {
    // Nine uses are already counted, so the one below is the tenth.
    s().technique_practice(1) = 9;
    fell_with_decopin();
    EXPECT_EQ(s().technique_level(1), 2);
    auto& m = platform.messages;
    // Searching for the level 2 name is what proves the order: an announcement made before the
    // level-up would carry the level 1 name.
    auto announce =
        std::find(m.begin(), m.end(), "【" + technique_level_name(g(), 1, 2) + "】で攻撃した");
    ASSERT_NE(announce, m.end());
    // std::prev below needs a message in front of the announcement.
    ASSERT_NE(m.begin(), announce);
    // The level-up message of the refresh comes just before.
    EXPECT_EQ(*std::prev(announce), "【" + technique_level_name(g(), 1, 1) + "】\r↓\r【" +
                                        technique_level_name(g(), 1, 2) + "】へLvup！");
}

} // namespace
