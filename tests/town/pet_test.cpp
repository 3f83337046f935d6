/*
 * Adopts a pet through bokujyo_b and drives the panel that pictures it, with the random draws and
 * the bitmap files set by the tests. give_pet writes a pet straight into the game state, so the
 * panel tests need no draws. Item 300 marks that a pet is held, and friendship picks its picture.
 * The panel is a toggle, so the effect of a click depends on whether p_box was left open.
 */
#include "town_fixture.h"

#include "progress/status_refresh.h"
#include "shell/events.h"
#include "town/pet.h"

using namespace verusora;

namespace {

struct Pet : test::TownTest {
    void give_pet(int32_t friendship) {
        g.state.item_owned[300] = 1;
        g.state.pet_name = "ポチ";
        g.state.pet_friendship = friendship;
        g.state.pet_strength = 3;
        g.state.pet_wisdom = 1;
        g.state.pet_life = 10;
    }
};

TEST_F(Pet, AdoptionDrawsFriendshipStrengthNameAndLifeInThatOrder) {
    g.state.stars = 80;
    status_refresh(g);
    g.form.map_box.hide();
    g.form.my_box.show();
    ASSERT_TRUE(g.form.bokujyo_b.visible);
    // A draw is not always the stored number: the first 4 becomes strength 5 and the last 4
    // becomes life 12, while 9 is kept as friendship. Wisdom starts at 1 without a draw of its
    // own.
    for (int v : {9, 4, 7, 50, 4}) g.random.force(v); // 友情, 強さ, name row and its keep, 生命
    ASSERT_TRUE(fire(g, g.form.bokujyo_b, Event::click));
    EXPECT_EQ(g.random.forced_left(), 0u);
    EXPECT_EQ(last_sound(), "0:on1.wav");
    EXPECT_EQ(last_message(), "ペットができた！！");
    const GameState& s = g.state;
    EXPECT_EQ(s.item_owned[300], 1);
    EXPECT_EQ(s.pet_friendship, 9);
    EXPECT_EQ(s.pet_strength, 5);
    EXPECT_EQ(s.pet_wisdom, 1);
    EXPECT_EQ(s.pet_name, g.tables.name_list[7]);
    EXPECT_EQ(s.pet_life, 12);
    status_refresh(g);
    EXPECT_TRUE(g.form.pet_b.visible);
    EXPECT_EQ(g.form.p_state_l.caption, "▼" + s.pet_name +
                                            "ちゃん-----------------\r友情：9\r強さ：5\r賢さ：1\r"
                                            "生命：12\r\rあまりなついていない");
}

TEST_F(Pet, ASecondPetIsRefusedAndTheFirstKeepsItsNumbers) {
    give_pet(12);
    adopt_pet(g);
    EXPECT_EQ(last_sound(), "0:off1.wav");
    EXPECT_EQ(last_message(), "既にペットがいます。");
    EXPECT_EQ(g.state.pet_name, "ポチ");
    EXPECT_EQ(g.state.pet_friendship, 12);
    EXPECT_EQ(g.random.forced_left(), 0u);
}

TEST_F(Pet, PanelPictureFollowsFriendship) {
    picture("jau.bmp", 140, 140, 0x101010);
    picture("jau2.bmp", 140, 140, 0x202020);
    picture("jau3.bmp", 140, 140, 0x303030);
    struct Case {
        int32_t friendship;
        uint32_t colour;
    };
    for (Case c :
         {Case{0, 0x101010}, {14, 0x101010}, {15, 0x202020}, {29, 0x202020}, {30, 0x303030}}) {
        SCOPED_TRACE(c.friendship);
        give_pet(c.friendship);
        // Hidden before the click because pet_b toggles; otherwise the second case would close the
        // panel that the first one opened.
        g.form.p_box.hide();
        ASSERT_TRUE(fire(g, g.form.pet_b, Event::click));
        EXPECT_TRUE(g.form.p_box.visible);
        EXPECT_EQ(g.form.jau_cg.picture.at(70, 70), c.colour);
    }
    // BitBtn6 is the same toggle: it closes the panel.
    fire(g, g.form.close_pet_button, Event::click);
    EXPECT_FALSE(g.form.p_box.visible);
}

TEST_F(Pet, AMissingPictureKeepsTheOneShownBefore) {
    picture("jau.bmp", 140, 140, 0x101010);
    give_pet(3);
    // Open, close, then open again: friendship 20 lies in the band from 15 to 29, so the third
    // call asks for the second picture.
    toggle_pet_panel(g);
    toggle_pet_panel(g);
    g.state.pet_friendship = 20; // jau2.bmp is missing
    toggle_pet_panel(g);
    EXPECT_TRUE(g.form.p_box.visible);
    EXPECT_EQ(g.form.jau_cg.picture.at(0, 0), 0x101010u);
    EXPECT_TRUE(fx.platform.boxes.empty());
}

TEST_F(Pet, WithoutAPetThePanelClosesWithARefusal) {
    g.form.p_box.show(); // left open when the pet died in battle
    // An open panel would close on a plain toggle too, so the sound and the message are what show
    // the refusal.
    toggle_pet_panel(g);
    EXPECT_FALSE(g.form.p_box.visible);
    EXPECT_EQ(last_sound(), "0:off1.wav");
    EXPECT_EQ(last_message(), "今はペットがいません");
}

} // namespace
