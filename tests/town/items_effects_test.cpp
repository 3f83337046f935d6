/*
 * Checks what using an item does for each item type: the field it changes, the message it leaves,
 * and whether the item is spent or kept. A test writes a record with the wanted type and value
 * into the item table, owns it, picks its row and presses the use button, mostly through
 * own_and_use. Effects are then read from the game state, and the order of lines and sounds from
 * the platform's logs. Kept items stay picked, so a test can press use again without picking.
 */
#include "items_fixture.h"

#include "progress/status_refresh.h"
#include "town/item_use.h"

using namespace verusora;

namespace {

struct ItemEffects : test::ItemsTest {
    void SetUp() override {
        test::ItemsTest::SetUp();
        reset_numbers();
    }
    // Runs before each case as well as in SetUp, so every expected number can be worked out from
    // these values alone. Clearing item_owned also removes what the started game owned.
    void reset_numbers() {
        s.item_owned.fill(0);
        s.hero_hp = 10, s.hero_max_hp = 100;
        s.hero_mp = 1, s.hero_max_mp = 1000;
        s.spirit_value = 100, s.money = 50, s.stars = 3, s.luck = 2, s.lifespan = 20;
        s.defence = 0, s.plant_growth = 0;
        s.attr_love = s.attr_hate = s.attr_sun = s.attr_water = s.attr_demon = s.attr_angel = 0;
    }
};

TEST_F(ItemEffects, EachOrdinaryTypeChangesItsFieldAndIsSpent) {
    struct Case {
        int32_t type, value;
        int32_t GameState::*field;
        int32_t after;
        const char* result;
    };
    // Many types scale the value: type 0 gives 5 * 10 = 50, so 10 becomes 60, and type 18 gives 4
    // * 20 = 80, so 20 becomes 100. Type 1 takes Hp to 110 with a maximum of 100, so the use
    // itself does not cap the gain. Types 9 to 16 ignore the value 7 and add 1 or 3. Types 17 and
    // 50 change nothing here but are still spent.
    const Case cases[] = {
        {0, 5, &GameState::hero_hp, 60, "リリア・シシのＨｐが50回復した。"},
        {1, 5, &GameState::hero_hp, 110, "リリア・シシＨｐが100回復した。"},
        {2, 4, &GameState::hero_mp, 21, "リリア・シシのＭｐが20回復した。"},
        {3, 4, &GameState::hero_mp, 41, "リリア・シシのＭｐが40回復した。"},
        {4, 3, &GameState::spirit_value, 115, "リリア・シシの精霊を15引き出した。"},
        {5, 3, &GameState::spirit_value, 130, "リリア・シシの精霊を30引き出した。"},
        {6, 5, &GameState::money, 550, "お金を500円手に入れた。"},
        {7, 2, &GameState::stars, 5, "星を2個に入れた。"},
        {9, 7, &GameState::luck, 3, "【運】が1上がった。"},
        {10, 7, &GameState::attr_love, 3, "<愛>の属性が1上がった。"},
        {11, 7, &GameState::attr_hate, 3, "<憎しみ>の属性が1上がった。"},
        {12, 7, &GameState::defence, 1, "【防御力】が1上がった。"},
        {13, 7, &GameState::attr_sun, 3, "<太陽>の属性が1上がった。"},
        {14, 7, &GameState::attr_water, 3, "<水>の属性が1上がった。"},
        {15, 7, &GameState::attr_demon, 3, "<魔>の属性が1上がった。"},
        {16, 7, &GameState::attr_angel, 3, "<天使>の属性が1上がった。"},
        {17, 7, &GameState::hero_hp, 10, "何も起こらなかった"},
        {18, 4, &GameState::lifespan, 100, "リリア・シシの【寿命】が80増えた!!"},
        // r = Random(3) + 1, forced to 2 below.
        {20, 0, &GameState::hero_max_hp, 102, "リリア・シシの【最大Ｈｐ】が2上がった!!"},
        {21, 0, &GameState::hero_max_mp, 1002, "リリア・シシの【最大Ｍｐ】が2上がった!!"},
        {31, 0, &GameState::plant_growth, 1, "おうちの【植物】が喜んだ"},
        {36, 0, &GameState::spirit_value, 200, "リリア・シシの精霊が×２になった"},
        {50, 9, &GameState::hero_hp, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        reset_numbers();
        // One draw is queued for every type, and none may be left afterwards, so even an item with
        // a fixed gain consumes one. For types 20 and 21 the forced 1 gives r = 2.
        g.random.force(1);
        own_and_use(120, c.type, c.value);
        EXPECT_EQ(g.random.forced_left(), 0u);
        EXPECT_EQ(s.*c.field, c.after);
        EXPECT_EQ(last_message(), c.result);
        EXPECT_EQ(s.item_owned[120], 0);
    }
}

TEST_F(ItemEffects, LargeGainsSaturateInsteadOfWrapping) {
    // The gain of 20000000 * 100 = 2000000000 still fits in an int32_t, but the sum of 3999999000
    // does not, so the money stops at INT32_MAX while the message names the full gain.
    s.money = 1999999000;
    own_and_use(120, 6, 20000000);
    EXPECT_EQ(s.money, INT32_MAX);
    EXPECT_EQ(last_message(), "お金を2000000000円手に入れた。");
    s.spirit_value = 1500000000;
    // Index 121 comes after 120 under the same name, and a shared name resolves to the last
    // record. A test that uses both must go upwards or it would use the wrong one. Doubling gives
    // 3000000000, which saturates; only the later status_refresh brings it down to 2000000000.
    own_and_use(121, 36, 0);
    EXPECT_EQ(s.spirit_value, INT32_MAX);
    status_refresh(g);
    EXPECT_EQ(s.spirit_value, 2000000000);
}

TEST_F(ItemEffects, FullRecoveryFillsEachToItsOwnMaximumAndClearsTheStatus) {
    // The two maxima differ, 100 and 1000, so filling one from the other's maximum would show.
    s.hero_status = status_poison;
    own_and_use(120, 19, 0);
    EXPECT_EQ(s.hero_hp, 100);
    EXPECT_EQ(s.hero_mp, 1000);
    EXPECT_EQ(s.hero_status, status_none);
    EXPECT_EQ(last_message(), "リリア・シシは完全回復した");
}

TEST_F(ItemEffects, ItemsThatTellSomethingFirstShowItBeforeTheResult) {
    own_and_use(120, 22, 0);
    EXPECT_EQ(s.hero_max_hp, 105);
    EXPECT_EQ(s.hero_max_mp, 1003);
    ASSERT_GE(messages().size(), 3u);
    EXPECT_EQ(std::vector<std::string>(messages().end() - 3, messages().end()),
              (std::vector<std::string>{"【最大Hp】が5上がった", "【最大Mp】が3上がった",
                                        "リリア・シシは【スペシャリスト】の能力を引き継いだ！"}));
    own_and_use(121, 30, 0);
    EXPECT_EQ(std::vector<std::string>(messages().end() - 2, messages().end()),
              (std::vector<std::string>{"以前のペットの力の一部を継承した",
                                        "<愛>が1上がった\r<魔>が1上がった\r【防御】が1上がった"}));
    // The message speaks of 1 for each, but the two attributes rise by 3 and only the defence by
    // 1.
    EXPECT_EQ(s.attr_love, 3);
    EXPECT_EQ(s.attr_demon, 3);
    EXPECT_EQ(s.defence, 1);
}

TEST_F(ItemEffects, TheSleepersPyjamasChangeTheClassAndShowIt) {
    own_and_use(120, 33, 0);
    EXPECT_EQ(s.current_class, 6);
    EXPECT_EQ(g.form.job_n_l.caption, "グーグー＞");
    EXPECT_EQ(last_message(), "なんとクラス【グーグー】になってしまった！");
}

TEST_F(ItemEffects, ThingsToReadAreKeptAndTheListStays) {
    struct Case {
        int32_t type, value;
        const char* message;
    };
    const Case cases[] = {
        {8, 1, "試しの品のフィギュアだ････いざと言うときにこの人形が助けに来てくれればいいね"},
        {23, 0, "何も起きなかった････"},
        {25, 0, "これはアナタのペットとの絆です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // A figure lives in the rare list, the others in the main one.
        record(200, "試しの品", c.type, c.value);
        s.item_owned[200] = 1;
        click(c.type == 8 ? g.form.rare_items_button : g.form.items_button);
        pick("試しの品");
        // The second round uses the item without picking it again, which works only if the row
        // stayed selected and the item stayed owned.
        for (int time = 0; time < 2; ++time) {
            use();
            EXPECT_EQ(last_message(), c.message);
            EXPECT_EQ(last_sound(), "0:item.wav");
            EXPECT_EQ(s.item_owned[200], 1);
            EXPECT_NE(g.form.item_list.item_index, -1);
        }
    }
}

TEST_F(ItemEffects, QuotationsAreReadByNumber) {
    record(200, "本", 34, 3);
    s.item_owned[200] = 1;
    pick("本");
    use();
    use();
    // This has to be a copy, since later messages grow the log and could leave a reference into it
    // dangling.
    const std::string third = messages().back();
    EXPECT_EQ(messages().end()[-2], third);
    EXPECT_FALSE(third.empty());
    // The row is still picked, so this shows that the value is read from the table at the moment
    // of use.
    g.tables.item_table[200].value = 4;
    use();
    EXPECT_NE(last_message(), third);
    EXPECT_EQ(s.item_owned[200], 1);
}

TEST_F(ItemEffects, PetCareNeedsThePet) {
    s.pet_name = "ポチ";
    s.pet_strength = 4, s.pet_wisdom = 2, s.pet_life = 7, s.pet_friendship = 9;
    // A name and care numbers do not make a pet: until record 300 is owned below, the use is
    // refused after the item sound, and nothing is changed or spent.
    own_and_use(120, 26, 0);
    EXPECT_EQ(fx.platform.sounds.end()[-2], "0:item.wav");
    EXPECT_EQ(last_sound(), "0:off1.wav");
    EXPECT_EQ(last_message(), "ペットがいないので使えません");
    EXPECT_EQ(s.pet_strength, 4);
    EXPECT_EQ(s.item_owned[120], 1);

    s.item_owned[300] = 1;
    struct Case {
        int32_t type;
        int32_t GameState::*field;
        int32_t after;
        const char* result;
    };
    const Case cases[] = {
        {26, &GameState::pet_strength, 5, "ポチの【強さ】が1上がった\r強さ：5"},
        {27, &GameState::pet_wisdom, 3, "ポチの【賢さ】が1上がった\r賢さ：3"},
        {28, &GameState::pet_life, 9, "ポチの【生命】が2上がった\r生命：9"},
        {29, &GameState::pet_friendship, 10, "ポチの【友情】が1上がった\r友情：10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // Item 120 is still owned from the refusal, so 121 is used here to win the shared name.
        own_and_use(121, c.type, 0);
        EXPECT_EQ(s.*c.field, c.after);
        EXPECT_EQ(last_message(), c.result);
        EXPECT_EQ(s.item_owned[121], 0);
    }
}

TEST_F(ItemEffects, TheLastScoreGrantsThePianoTitleOnce) {
    s.score = 0;
    // Value 77 is the score that grants the title. The last message is the empty result of the
    // item, which follows the three lines of the scene.
    own_and_use(120, 24, 77);
    EXPECT_EQ(s.title_flags[2], 1);
    EXPECT_EQ(s.score, 1100);
    EXPECT_EQ(g.form.point_add_l.caption, "     ＋1100,ExtraCode!");
    EXPECT_EQ(std::vector<std::string>(messages().end() - 4, messages().end()),
              (std::vector<std::string>{"どこからともなく声が聞こえる・・・・",
                                        "ﾚﾝ･ｵｸﾙ「我が思いを聞き入れよ・・・・・！」",
                                        "称号【ピアノマスター】を受諾した！！！」", ""}));
    EXPECT_EQ(s.item_owned[120], 0);
    // With the title flag already set, the same score is kept and adds no points.
    own_and_use(121, 24, 77);
    EXPECT_EQ(last_message(), "なにも起きなかった。");
    EXPECT_EQ(s.item_owned[121], 1);
    EXPECT_EQ(s.score, 1100);
}

TEST_F(ItemEffects, OtherScoresPlayOnlyWithTheMusicOn) {
    s.bgm_on = 1;
    own_and_use(120, 24, 5);
    EXPECT_EQ(last_message(),
              "ﾋﾟｱﾆｽﾄ･ﾚﾝ･ｵｸﾙの演奏がどこからともなく聞こえる････\r試しの品の曲だ････");
    ASSERT_FALSE(fx.platform.music.empty());
    EXPECT_EQ(fx.platform.music.back(), "mid5.mid");
    EXPECT_EQ(s.item_owned[120], 1);
    // The score was kept and is still picked, so use() alone repeats it. With music off the log
    // must not grow.
    s.bgm_on = 0;
    std::size_t played = fx.platform.music.size();
    use();
    EXPECT_EQ(last_message(), "（現在音楽ＯＦＦ状態になっています）");
    EXPECT_EQ(fx.platform.music.size(), played);
}

} // namespace
