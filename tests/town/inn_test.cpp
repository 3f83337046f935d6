/*
 * Checks what each room of the inn charges and restores, when it refuses, and what star_dream and
 * moon_dream give. The room tests press buttons and read the state, sounds and messages, while the
 * dream tests call the dream functions directly. Outcomes are fixed by queueing draws in g.random
 * beforehand, and forced_left tells whether they were used up. The message log keeps growing
 * through a test, so a test that wants the whole output notes the log's size first and reads from
 * there.
 */
#include "items_fixture.h"

#include "town/inn.h"

using namespace verusora;

namespace {

struct Inn : test::ItemsTest {
    void SetUp() override {
        test::ItemsTest::SetUp();
        g.form.map_box.hide();
        g.form.yado_box.show();
        g.form.yado_b.show();
        tired();
    }
    // Every value starts far below its maximum so that a restore is visible. The room loop calls
    // this again each time, since the previous room has already healed the hero and would hide one
    // that does nothing.
    void tired() {
        s.hero_hp = 1, s.hero_max_hp = 100;
        s.hero_mp = 0, s.hero_max_mp = 5;
        s.lifespan = 10, s.max_lifespan = 150;
    }
};

TEST_F(Inn, EachRoomRestoresForItsPrice) {
    struct Case {
        Control* button;
        int32_t price, mp, lifespan;
        int dream_draws;
        const char* message;
    };
    MainForm& f = g.form;
    const Case cases[] = {
        // The small room's 10 MP are capped by the refresh before its message.
        {&f.small_room_button, 10, 5, 10, 0, "Hpが完全回復した\rMpが10回復した"},
        {&f.healing_room_button, 50, 5, 10, 0, "Hpが完全回復した\rMpが完全回復した"},
        {&f.suite_button, 100, 5, 100, 0, "Hpが完全回復した\rMpが完全回復した\r寿命が90回復した"},
        {&f.star_room_button, 900, 5, 150, 1,
         "Hpが完全回復した\rMpが完全回復した\r寿命が150回復した"},
        {&f.yado_b, 2000, 5, 150, 1, "Hpが完全回復した\rMpが完全回復した\r寿命が150回復した"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->name);
        tired();
        s.money = c.price;
        // 4 for the star room and 17 for yado_b pick the dreams that give nothing in the tests
        // below, so only the room's own effect is measured.
        if (c.dream_draws) g.random.force(c.button == &f.star_room_button ? 4 : 17); // dreamless
        // A dream logs its own line after the room's, so the room's message is found by position
        // and not as the last one.
        std::size_t said = messages().size();
        click(*c.button);
        EXPECT_EQ(g.random.forced_left(), 0u);
        EXPECT_EQ(s.money, 0);
        EXPECT_EQ(s.hero_hp, 100);
        EXPECT_EQ(s.hero_mp, c.mp);
        EXPECT_EQ(s.lifespan, c.lifespan);
        EXPECT_EQ(fx.platform.sounds.back(), "0:on1.wav");
        ASSERT_GT(messages().size(), said);
        EXPECT_EQ(messages()[said], c.message);
    }
}

TEST_F(Inn, TooLittleMoneyIsRefused) {
    MainForm& f = g.form;
    const std::pair<Control*, int32_t> rooms[] = {{&f.small_room_button, 10},
                                                  {&f.healing_room_button, 50},
                                                  {&f.suite_button, 100},
                                                  {&f.star_room_button, 900}};
    for (auto [button, price] : rooms) {
        // One yen short, such as 9 for the room at 10, pins the limit; the exact price is accepted
        // above.
        s.money = price - 1;
        click(*button);
        EXPECT_EQ(s.money, price - 1);
        EXPECT_EQ(s.hero_hp, 1);
        EXPECT_EQ(last_sound(), "0:off1.wav");
        EXPECT_EQ(last_message(), "お金が足りないヨ");
    }
    s.money = 1999;
    click(f.yado_b);
    EXPECT_EQ(last_message(), "お金が足りないヨ、ここは2000円だよ");
    EXPECT_EQ(s.money, 1999);
}

TEST_F(Inn, TheStarDreams) {
    struct Case {
        int draw;
        int32_t GameState::*field; // null: nothing changes
        int32_t gain;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {0, &GameState::stars, 1, {"星が1つ降ってきた。\r星を1個手にいれた"}},
        {1, &GameState::attr_demon, 3, {"恐い夢をみた････", "属性<魔>が1上がった"}},
        {2, &GameState::attr_water, 3, {"懐かしい夢をみた････", "属性<水>が1上がった"}},
        {3, &GameState::defence, 1, {"暖かい夢をみた････", "【防御力】が1上がった"}},
        {4, nullptr, 0, {"夢を見たけど忘れてしまった"}},
        {5, &GameState::luck, 1, {"へびの夢をみた････", "【運】が1上がった"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // Gains are measured against this copy because the state carries over from one dream to
        // the next.
        GameState before = s;
        g.random.force(c.draw);
        std::size_t said = messages().size();
        star_dream(g);
        EXPECT_EQ(std::vector<std::string>(messages().begin() + said, messages().end()), c.said);
        if (c.field) {
            EXPECT_EQ(s.*c.field, before.*c.field + c.gain);
        }
        // The sum catches a gain that also lands in a second field. Draw 1 adds 3 to attr_demon,
        // though its message says 1, so the sum must rise by exactly 3.
        EXPECT_EQ(s.stars + s.attr_demon + s.attr_water + s.defence + s.luck,
                  before.stars + before.attr_demon + before.attr_water + before.defence +
                      before.luck + c.gain);
    }
}

struct MoonDream : Inn {
    // The messages of one dream and the time it took beyond their typing.
    std::vector<std::string> dream(std::initializer_list<int> draws, int64_t* pause = nullptr) {
        // With the reading delay at zero, the clock moves only by typing and by the dream's own
        // pauses, so taking away typing_ms of each message leaves the pauses.
        s.message_delay_ms = 0;
        for (int d : draws) g.random.force(d);
        std::size_t said = messages().size();
        int64_t start = clock();
        moon_dream(g);
        EXPECT_EQ(g.random.forced_left(), 0u);
        std::vector<std::string> out(messages().begin() + static_cast<std::ptrdiff_t>(said),
                                     messages().end());
        int64_t typing = 0;
        for (const std::string& m : out) typing += typing_ms(m);
        if (pause) *pause = clock() - start - typing;
        return out;
    }
};

TEST_F(MoonDream, StarsAndSpiritGrowByDrawsFromTheStars) {
    s.stars = 100, s.spirit_value = 10;
    int64_t pause = 0;
    // The first draw picks the dream and the second sets the amount: 3 then 4 gives 100 + 4 = 104
    // stars. Below, 4 then 51 gives 10 + 51 = 61 spirit.
    EXPECT_EQ(dream({3, 4}, &pause),
              (std::vector<std::string>{"ｸﾞｰｸﾞｰ「すたー、すたー！」", "星を4個手にいれた"}));
    EXPECT_EQ(pause, 200);
    EXPECT_EQ(s.stars, 104);
    EXPECT_EQ(dream({4, 51}), (std::vector<std::string>{"ｸﾞｰｸﾞｰ「がおお、がおお、強いゆめみた！」",
                                                        "【精霊】が51上がった"}));
    EXPECT_EQ(s.spirit_value, 61);
    // Below 20 stars the draw has one result, 0, and takes nothing from the queue.
    s.stars = 19;
    EXPECT_EQ(dream({0}).back(), "星を0個手にいれた");
    EXPECT_EQ(s.stars, 19);
}

TEST_F(MoonDream, TheOtherDreams) {
    struct Case {
        int draw;
        int32_t GameState::*field;
        int32_t after;
        const char* second;
    };
    // Effects add up across the cases, so their order matters: draw 8 takes attr_dream from 0 to 3
    // and draw 10 from 3 to 6. The maxima start from tired(), giving 100 + 4 and 5 + 2.
    s.attr_dream = 0, s.spirit_effect = 55;
    const Case cases[] = {
        {8, &GameState::attr_dream, 3, "<夢>が1上がった"},
        {10, &GameState::attr_dream, 6, "<夢>が1上がった"},
        {11, &GameState::hero_max_hp, 104, "【最大Hp】が4上がった"},
        {14, &GameState::spirit_effect, 0, "【精霊】の効果が無くなってしまった"},
        {16, &GameState::hero_max_mp, 7, "【最大Mp】が2上がった"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        int64_t pause = 0;
        std::vector<std::string> said = dream({c.draw}, &pause);
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(said[1], c.second);
        EXPECT_EQ(s.*c.field, c.after);
        EXPECT_EQ(pause, 200);
    }
    int64_t pause = 0;
    EXPECT_EQ(dream({17}, &pause),
              (std::vector<std::string>{"ｸﾞｰｸﾞｰ「眠れなかったよ、グスン。」"}));
    EXPECT_EQ(pause, 0);
}

TEST_F(MoonDream, TheKreuzDreamAnnouncesTheClassOnlyWhenNew) {
    s.current_class = 2;
    std::vector<std::string> said = dream({18});
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(
        said[0], "ｸﾞｰｸﾞｰ「クロイツと友達になる夢を見たよ？" + [] {
            std::string dots;
            for (int i = 0; i < 42; ++i) dots += "・";
            return dots;
        }() + "」");
    EXPECT_EQ(said[1], "クラス【ｳﾞｧｲｽｸﾛｲﾂ】になった！");
    EXPECT_EQ(s.current_class, 7);
    // The class is already 7 now, so the same dream speaks its first line and announces nothing.
    EXPECT_EQ(dream({18}).size(), 1u);
    EXPECT_EQ(s.current_class, 7);
}

TEST_F(MoonDream, TheMoonFragmentIsGivenOnce) {
    int fragment = -1;
    // The index is looked up by name within 256 to 511, so the test does not depend on where in
    // that range the table keeps the record.
    for (int i = 256; i <= 511; ++i)
        if (g.tables.item_table[i].name == "月のかけら") fragment = i;
    ASSERT_GE(fragment, 0);
    // A record of the same name outside the moon's range is not the gift.
    g.tables.item_table[600].name = "月のかけら";
    s.item_owned[fragment] = 0;
    int64_t pause = 0;
    EXPECT_EQ(dream({19}, &pause),
              (std::vector<std::string>{"ｸﾞｰｸﾞｰ「コレあげる♪」", "【月のかけら】を手に入れた"}));
    EXPECT_EQ(pause, 200);
    EXPECT_EQ(s.item_owned[fragment], 1);
    EXPECT_EQ(s.item_owned[600], 0);
    // The fragment is owned by now, so draw 19 falls back to the sleepless line that draw 17
    // gives.
    EXPECT_EQ(dream({19}), (std::vector<std::string>{"ｸﾞｰｸﾞｰ「眠れなかったよ、グスン。」"}));
}

} // namespace
