/*
 * Forces the random values to pin down which action an enemy picks and what that action does. The
 * first tests feed the values of a job's row to the draw, then check that the catalogue holds one
 * row for each code drawn. The table test calls run_enemy_action with a code directly, so the draw
 * plays no part there, and compares the turn's end, the last message and the battle state. Values
 * have to be forced before the call that uses them; forced_left then tells whether they were used
 * up.
 */
#include "battle2_fixture.h"

#include "battle/enemy_actions.h"

#include <functional>
#include <set>
#include <stdexcept>

using namespace verusora;

namespace {

using EnemyActions = test::Battle2Fixture;

// One uniform value over the whole of the job's row, each of the row's codes taking one run of
// the values: an action is as likely as its share of the row.
TEST_F(EnemyActions, TheDrawSpansTheJobsRowInRunsOfOneCode) {
    EnemySlot& e = lone_enemy();
    for (int job = 0; job < 40; ++job) {
        SCOPED_TRACE(job);
        e.job = job;
        const int n = enemy_action_row_size(job);
        // No row is anywhere near 1048576 values long, so the generator refuses this forced value
        // and throws. The exception carries the range the draw asked for, which is how the test
        // reads it.
        force({1 << 20});
        try {
            draw_enemy_action(g(), e);
            ADD_FAILURE() << "the draw asked for no value";
        } catch (const forced_random_error& err) {
            EXPECT_EQ(err.n, n) << "the draw's range is not the row";
        }
        std::set<int> codes;
        int runs = 0, last = -1;
        for (int v = 0; v < n; ++v) {
            force({v});
            int code = draw_enemy_action(g(), e);
            EXPECT_GE(code, 0);
            EXPECT_LT(code, enemy_action_count);
            // A new run starts wherever the code changes. Codes 23, 23, 0, 6 make three runs of
            // three distinct codes, while 23, 0, 23 would make three runs of only two, and the
            // comparison after the loop would fail.
            if (code != last) ++runs;
            last = code;
            codes.insert(code);
        }
        EXPECT_EQ(forced_left(), 0u);
        EXPECT_EQ(runs, static_cast<int>(codes.size())) << "a code is split over the row";
    }
}

// Some pairs sit on the edges of runs. Job 1 gives code 23 for value 0 and still for 4, but code 0
// for 5, so 23 holds the first five values of that row.
TEST_F(EnemyActions, TheDrawnValueSelectsByShare) {
    struct Case {
        int job, value;
        const char* name;
        int code;
    } cases[] = {
        {1, 0, "x", 23},          {1, 4, "x", 23},   {1, 5, "x", 0},   {1, 10, "x", 6},
        {30, 6, "x", 35},         {27, 21, "x", 21}, {39, 9, "x", 44}, {30, 7, "ロボット", 18},
        {30, 7, "ﾊｼﾞﾒﾛﾎﾞｯﾄ", 32}, // the one value that depends on the enemy's name
    };
    EnemySlot& e = lone_enemy();
    for (const Case& c : cases) {
        e.job = c.job;
        e.name = c.name;
        force({c.value});
        EXPECT_EQ(draw_enemy_action(g(), e), c.code) << c.job << " " << c.value << " " << c.name;
    }
}

TEST_F(EnemyActions, JobOfFortyOrMoreDrawsNothingAndFlicks) {
    EnemySlot& e = lone_enemy();
    for (int job : {40, 41, 99}) {
        e.job = job;
        // The value is offered so that forced_left can prove it was not taken: the code comes back
        // as 0 and the 3 is still queued.
        force({3});
        EXPECT_EQ(draw_enemy_action(g(), e), 0);
        EXPECT_EQ(forced_left(), 1u);
        game->random.clear_forced();
    }
}

// Every code a job's row can draw has one named row; a code without one is refused loudly.
TEST_F(EnemyActions, EveryDrawnCodeHasOneNamedRowAndOthersAreRefused) {
    // Both names are needed, since job 30's value 7 yields 18 for one and 32 for the other. Rows
    // hold codes from 0 to enemy_action_count - 1, so a set of enemy_action_count members means
    // that no code is unreachable.
    std::set<int> drawn;
    for (int job = 0; job < 40; ++job)
        for (int v = 0; v < enemy_action_row_size(job); ++v)
            for (const char* name : {"x", "ﾊｼﾞﾒﾛﾎﾞｯﾄ"})
                drawn.insert(enemy_action_for(job, v, name));
    EXPECT_EQ(drawn.size(), static_cast<size_t>(enemy_action_count));
    std::set<std::string> names;
    for (int code = 0; code < enemy_action_count; ++code) {
        const EnemyAction* a = find_enemy_action(code);
        ASSERT_NE(a, nullptr) << code;
        EXPECT_EQ(a->code, code);
        EXPECT_TRUE(names.insert(a->name).second) << a->name;
    }
    // The lookup returns a single row and can't reveal a second one with the same code. Since each
    // code was found above, a total equal to enemy_action_count leaves no room for a duplicate in
    // the seven families.
    size_t rows = 0;
    for (auto family : {attack_actions(), healing_actions(), status_actions(), damage_actions(),
                        drain_actions(), set_piece_actions(), friend_actions()})
        rows += family.size();
    EXPECT_EQ(rows, static_cast<size_t>(enemy_action_count)) << "a code has two rows";
    EXPECT_EQ(find_enemy_action(enemy_action_count), nullptr);
    EXPECT_EQ(find_enemy_action(-1), nullptr);
    lone_enemy();
    EXPECT_THROW(run_enemy_action(g(), 1, enemy_action_count), std::out_of_range);
}

// One scripted action. A case passes only if the action consumes the whole of draws, ends as
// stated and says last_message last; anything more specific goes into check.
struct ActionCase {
    const char* what;
    int code;
    // Values in the order in which the action asks for them. Where an enemy slot is drawn,
    // counting starts at 0: the second value 1 of the random healing case means slot 2, and the 2
    // of the ghost case means slot 3.
    std::vector<int32_t> draws;
    std::function<void(GameState&)> setup;
    std::string last_message;
    // An action without effect doesn't always end in pass: the failed moonlight and the caster
    // short of MP do, but the dodged cat and the failed berserk end in finish.
    TurnEnd end;
    std::function<void(GameState&)> check;
};

// The cases run one after another in the same game. Slot 2 holds a second living enemy with 50 HP,
// and slots 3 and 4 count as empty. Draws and expected numbers depend on this common state, so a
// change to it shifts many cases at once.
TEST_F(EnemyActions, EachFamilyActsAsAnnounced) {
    // The caster is slot 1: level 4, spirit 30, MP 10 of 10, HP 100 of 1000. The hero: 60/60 HP,
    // 5/5 MP, in dungeon 2.
    const ActionCase cases[] = {
        {"flick",
         0,
         {1},
         {},
         "7のダメージを受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 53); }},
        {"critical flick",
         1,
         {0},
         {},
         "23のダメージを受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 37); }},
        {"miss passes", 6, {}, {}, "でこぴん>Lv1でこぴん\r\rミスした", TurnEnd::pass, {}},
        {"reflected flick leaves the caster at 1",
         31,
         {0},
         [](GameState& s) { s.hero_status = status_reflection, s.slot(1).hp = 5; },
         "4ダメージ与えた",
         TurnEnd::finish,
         [](GameState& s) {
             // The blow is cut to what the caster can lose: 5 HP less the 1 that has to remain
             // gives the 4 in the message.
             EXPECT_EQ(s.slot(1).hp, 1);
             EXPECT_EQ(s.hero_hp, 60);
         }},
        {"heal and cure a random enemy",
         3,
         {0, 1},
         [](GameState& s) { s.slot(2).status = status_poison; },
         "テキ2のHpが7回復した\rステータス異常が治った",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.slot(2).hp, 57);
             EXPECT_EQ(s.slot(2).status, status_none);
             EXPECT_EQ(s.slot(1).mp, 8);
         }},
        {"short of MP passes",
         33,
         {},
         [](GameState& s) { s.slot(1).mp = 9; },
         "Mpが足らなかった",
         TurnEnd::pass,
         [](GameState& s) { EXPECT_EQ(s.slot(1).mp, 9); }},
        {"fallen angel's water fills an empty slot with a ghost",
         4,
         {0, 2, 7, 5, 9, 30},
         {},
         "【人魂】を召喚した",
         TurnEnd::finish,
         [](GameState& s) {
             const EnemySlot& t = s.slot(3);
             EXPECT_EQ(t.name, "人魂");
             EXPECT_EQ(t.job, 24);
             EXPECT_EQ(t.level, 7);
             EXPECT_EQ(t.hp, 50);
             EXPECT_EQ(t.max_hp, 50);
             EXPECT_EQ(t.mp, 9);
             EXPECT_EQ(t.spirit_value, 7);
             EXPECT_EQ(t.status, status_none);
         }},
        {"fallen angel's water revives a fallen enemy",
         4,
         {0, 1},
         [](GameState& s) {
             s.slot(2).hp = -3, s.slot(2).max_hp = 80, s.slot(2).status = status_dead;
         },
         "テキ2が生き返った",
         TurnEnd::finish,
         [](GameState& s) {
             // The 8 is a tenth of the maximum of 80; the -3 the enemy had fallen to isn't counted
             // in.
             EXPECT_EQ(s.slot(2).hp, 8);
             EXPECT_EQ(s.slot(2).status, status_none);
         }},
        {"holy magic replaces a fallen enemy by a warrior",
         46,
         {0, 1, 2, 3, 40, 11, 9, 20},
         [](GameState& s) { s.slot(2).hp = 0; },
         "【聖戦士･滅びの人】を召喚した",
         TurnEnd::finish,
         [](GameState& s) {
             // The setup only brings the HP to 0 and sets no status_dead, so the HP alone marks
             // slot 2 as fallen. The warrior takes over the whole slot, name and spirit included.
             const EnemySlot& t = s.slot(2);
             EXPECT_EQ(t.name, "聖戦士･滅びの人");
             EXPECT_EQ(t.spirit_name, "仏");
             EXPECT_EQ(t.level, 4);
             EXPECT_EQ(t.spirit_value, 85);
             EXPECT_EQ(t.job, 11);
             EXPECT_EQ(t.max_hp, 21);
             EXPECT_EQ(t.max_mp, 9);
         }},
        {"sleep cat",
         8,
         {1},
         {},
         "ミナは眠ってしまった",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_status, status_sleep); }},
        {"dodged cat",
         12,
         {0},
         {},
         "ミナは攻撃をかわした",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_status, status_none); }},
        {"reflection wall",
         30,
         {},
         {},
         "テキ1は魔法の壁に包まれた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.slot(1).status, status_reflection); }},
        {"dark dragon never kills",
         17,
         {},
         {},
         "テキ1のダメージ分59ダメージ受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 1); }},
        {"moonlight at k 0 always halves",
         19,
         {0},
         {},
         "↓\r↓\rミナのHpが1/2にされた！",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 30); }},
        {"moonlight failing passes",
         19,
         {3, 2},
         {},
         "↓\r↓\r失敗した",
         TurnEnd::pass,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 60); }},
        {"falling stars",
         16,
         {1, 4, 0},
         {},
         "星が降る\r1ダメージ受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 57); }},
        {"whisper of the demon",
         37,
         {},
         [](GameState& s) { s.attr_demon = 14; },
         "↓\r↓\r↓\r40ダメージ受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 20); }},
        {"bloody drain stops at 1 MP",
         25,
         {5},
         [](GameState& s) { s.hero_max_mp = 60, s.hero_mp = 3, s.slot(1).max_mp = 20; },
         "Mpが2吸い取られた",
         TurnEnd::finish,
         [](GameState& s) {
             // The hero keeps 1 MP, so only 2 of the 3 can be taken. The caster goes from 10 to 11
             // and so nets just 1.
             EXPECT_EQ(s.hero_mp, 1);
             EXPECT_EQ(s.slot(1).mp, 11);
         }},
        {"spirit drain",
         34,
         {},
         [](GameState& s) { s.spirit_value = 31; },
         "精霊が10奪われた！",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.spirit_value, 21);
             EXPECT_EQ(s.slot(1).spirit_value, 40);
         }},
        {"dance thirds the HP",
         36,
         {3},
         [](GameState& s) { s.hero_hp = 2; },
         "Ｈｐを1/3にさせられた！",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 0); }},
        {"march lifts every slot's spirit, empty ones too",
         39,
         {2},
         {},
         "敵全員の精霊が4ずつ高まった！",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.slot(1).spirit_value, 34);
             // Slot 4 holds no enemy, yet its 0 becomes 4, because the march goes over the slots
             // without asking whether they are occupied.
             EXPECT_EQ(s.slot(4).spirit_value, 4 + 0);
         }},
        {"guns hurt without the dungeon bonus",
         14,
         {1},
         {},
         "5のダメージを受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 55); }},
        {"missile",
         35,
         {0},
         {},
         "6のダメージを受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 54); }},
        {"star sword cuts the spirit",
         15,
         {0},
         {},
         "精霊が5削られた",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.spirit_value, 10);
             EXPECT_EQ(s.hero_hp, 60);
         }},
        {"one true slap",
         22,
         {0, 4},
         {},
         "2ダメージ受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 58); }},
        {"slap kingdom's round of four",
         29,
         {0, 2},
         {},
         "5ダメージ受けた\r5ダメージ受けた\r5ダメージ受けた\r5ダメージ受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 40); }},
        {"necromancy drains HP",
         18,
         {},
         {},
         "4のダメージを吸い取られた",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.hero_hp, 56);
             EXPECT_EQ(s.slot(1).hp, 104);
         }},
        {"imp's blast spends the caster's spirit",
         20,
         {0, 0},
         {},
         "ミナは癒し状態になった",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.hero_hp, 20);
             EXPECT_EQ(s.slot(1).spirit_value, 7);
             EXPECT_EQ(s.hero_status, status_healing);
         }},
        {"strength is weakness",
         45,
         {},
         [](GameState& s) { s.combo = 3; },
         "↓\r↓\r↓\r30ダメージ受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 30); }},
        {"knowledge drain",
         41,
         {1},
         {},
         "最大Mpを2吸収されてしまった！！",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.hero_max_mp, 3);
             EXPECT_EQ(s.slot(1).max_mp, 12);
             // Only the maximum grows by the 2 points taken from the hero. The current MP falls
             // from 10 to 2, so the action costs 8.
             EXPECT_EQ(s.slot(1).mp, 2);
         }},
        {"goddesses' water heals every living enemy",
         24,
         {1},
         [](GameState& s) { s.slot(2).status = status_poison; },
         "テキ2のHpが7回復した\rステータス異常が治った",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.slot(1).hp, 107);
             EXPECT_EQ(s.slot(2).hp, 57);
             EXPECT_EQ(s.slot(2).status, status_none);
             EXPECT_EQ(s.slot(3).hp, 0);
         }},
        {"great stream widens a maximum",
         33,
         {1},
         {},
         "テキ2の最大Hpが250増幅した",
         TurnEnd::finish,
         [](GameState& s) {
             // The maximum goes from 1000 to 1250 and the current HP stays at 50. The caster's 10
             // MP are just enough, as the same code with 9 MP is turned down above.
             EXPECT_EQ(s.slot(2).max_hp, 1250);
             EXPECT_EQ(s.slot(2).hp, 50);
         }},
        {"god's water heals by the caster's maximum, past the target's own",
         5,
         {1},
         {},
         "テキ2のHpが1000回復した\rステータス異常が治った",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.slot(2).hp, 1050);
             EXPECT_EQ(s.slot(1).mp, 7);
         }},
        {"angel's drop",
         2,
         {0, 0},
         {},
         "テキ1のHpが6回復した",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.slot(1).hp, 106); }},
        {"healing cat",
         10,
         {1, 1},
         {},
         "テキ2は癒し状態になった",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.slot(2).status, status_healing); }},
        {"berserk fails",
         13,
         {0},
         {},
         "テキ1は失敗した",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.slot(1).status, status_none); }},
        {"suicide leaves 1 HP and stone",
         43,
         {},
         {},
         "テキ1は自殺をはかった！",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.slot(1).hp, 1);
             EXPECT_EQ(s.slot(1).status, status_stone);
         }},
        {"robot's rebellion hits the last target",
         32,
         {2},
         [](GameState& s) { s.target_slot = 2; },
         "精霊が3消滅した････",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.slot(2).hp, 20);
             EXPECT_EQ(s.spirit_value, 12);
         }},
        {"a friend restores some MP",
         28,
         {1},
         [](GameState& s) { s.current_class = 6, s.hero_max_mp = 50; },
         "Ｍｐを少し回復してくれた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_mp, 10); }},
        {"idle passes", 26, {}, {}, "テキ1は何もしなかった", TurnEnd::pass, {}},
        {"smile gives water and passes",
         27,
         {},
         {},
         "属性<水>を1上げてくれた",
         TurnEnd::pass,
         [](GameState& s) { EXPECT_EQ(s.attr_water, 3); }},
        {"nunchaku",
         42,
         {1},
         {},
         "Hpを完全回復させた!!",
         TurnEnd::finish,
         [](GameState& s) {
             EXPECT_EQ(s.slot(1).hp, 1000);
             EXPECT_EQ(s.slot(1).spirit_value, 50);
             EXPECT_EQ(s.slot(1).spirit_name, "ヌンチャク!!");
         }},
        {"the speech frees every spirit",
         44,
         {},
         {},
         "↓\r↓敵全員の精霊が1になった",
         TurnEnd::finish,
         [](GameState& s) {
             // The value is set, not lowered: slot 1 falls from 30 to 1, while the empty slots 3
             // and 4 rise from 0 to 1.
             for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.slot(k).spirit_value, 1);
         }},
        {"robot's time stop",
         32,
         {1},
         {},
         "テキ1の精霊が１．５倍になっていた！",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.slot(1).spirit_value, 45); }},
        {"punch for an ordinary class",
         28,
         {1},
         {},
         "11のダメージを受けた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.hero_hp, 49); }},
        {"a dreamer gets money",
         28,
         {0},
         [](GameState& s) { s.current_class = 5; },
         "何故かお金を500円くれた",
         TurnEnd::finish,
         [](GameState& s) { EXPECT_EQ(s.money, 500); }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The game isn't replaced between cases, so the starting state is rebuilt here. A field
        // that a new case relies on has to be set in this block or in its own setup.
        EnemySlot& e = lone_enemy();
        e.level = 4;
        e.spirit_value = 30;
        enemy(2, 50);
        s().hero_hp = 60;
        s().hero_mp = 5;
        s().hero_max_mp = 5;
        s().hero_status = status_none;
        s().spirit_value = 15;
        s().attr_water = 0;
        s().money = 0;
        s().current_class = 0;
        // Empty slots keep a spirit value too, and the march and the speech change it, so it is
        // set back to 0 for each case.
        for (int k = 3; k <= 4; ++k) s().slot(k).spirit_value = 0;
        // Has to come after the resets, which would otherwise undo the setup.
        if (c.setup) c.setup(s());
        for (int32_t v : c.draws) game->random.force(v);
        EXPECT_EQ(run_enemy_action(g(), 1, c.code), c.end);
        EXPECT_EQ(forced_left(), 0u);
        game->random.clear_forced();
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.back(), c.last_message);
        if (c.check) c.check(s());
    }
}

// With class 6 and the draw 2 the enemy hands out a gift. The first call finds item 305 not yet
// owned and gives it. The second finds 305 and each named item from 0 to 255 owned, so a star is
// given instead, 3 becoming 4.
TEST_F(EnemyActions, GiftOfTreasureGivesItem305FirstThenGivesUpAfter256Draws) {
    EnemySlot& e = lone_enemy();
    e.name = "グーグー";
    s().current_class = 6;
    auto& items = game->tables.item_table;
    items[305].name = "宝物";
    force({2});
    run_enemy_action(g(), 1, 28);
    EXPECT_EQ(s().item_owned[305], 1);
    EXPECT_EQ(platform.messages.back(), "【宝物】をもらった！");

    for (int i = 0; i < 256; ++i)
        if (!items[i].name.empty()) s().item_owned[i] = 1;
    s().stars = 3;
    force({2});
    run_enemy_action(g(), 1, 28);
    EXPECT_EQ(s().stars, 4);
    EXPECT_EQ(platform.messages.back(), "星を1つもらった");
}

// The first argument is the amount wanted and the second the hero's MP. The result is the wanted
// amount, but at most MP less 1: 19 of 20 is granted, 20 of 20 is cut to 19.
TEST_F(EnemyActions, BloodyDrainTakesWhatTheHeroCanGive) {
    EXPECT_EQ(bloody_drain_amount(5, 20), 5);
    EXPECT_EQ(bloody_drain_amount(19, 20), 19);
    EXPECT_EQ(bloody_drain_amount(20, 20), 19);
    EXPECT_EQ(bloody_drain_amount(7, 1), 0);
    // MP less 1 would be -1 here, so the result is held at 0 and the drain can't turn into a gift.
    EXPECT_EQ(bloody_drain_amount(7, 0), 0);
}

} // namespace
