/*
 * Holds the technique table against everything that must agree with it: the form's buttons and
 * menus, the run lists, and the per-technique answers for wording, target, power and emblem. The
 * first test walks the table and checks each row outwards, then walks the runs back to the table,
 * so a row or run added on one side alone fails. The other tests compare lookups with literal
 * expected values. A change to a technique's data therefore usually needs a matching change here.
 */
#include "battle_fixture.h"

#include "battle/technique_runs.h"
#include "shell/technique_table.h"

#include <algorithm>
#include <set>
#include <vector>

using namespace verusora;

namespace {

using TechniqueTable = test::BattleFixture;

// Each row's button is the one registered as w + number, in its family's menu, and the only
// controls with the technique role are these; every row has exactly one run and every run a row.
TEST_F(TechniqueTable, RowsMatchTheirButtonsMenusAndRuns) {
    std::set<int> ids;
    for (const Technique& t : techniques()) {
        SCOPED_TRACE(t.id);
        EXPECT_TRUE(ids.insert(t.id).second);
        Control& b = f().*t.button;
        EXPECT_EQ(f().find("w" + std::to_string(t.id)), &b);
        // Any family that is neither magic nor special counts as attack, both for the menu here
        // and for the run list below.
        Control* menu = t.family == TechniqueFamily::magic     ? &f().m_box
                        : t.family == TechniqueFamily::special ? &f().t_box
                                                               : &f().w_box;
        EXPECT_EQ(b.parent, menu);
        EXPECT_EQ(b.role, Role::technique);
        EXPECT_EQ(technique_button(f(), t.id), &b);
        const TechniqueRun* run = find_technique_run(t.id);
        // Stops the test here on a missing run, because the next line dereferences the pointer.
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->technique, t.id);
        auto runs = t.family == TechniqueFamily::magic     ? magic_runs()
                    : t.family == TechniqueFamily::special ? special_runs()
                                                           : attack_runs();
        // Compares addresses, not numbers: the run found must be the very element of its family's
        // list, so an equal number in another list is not enough.
        EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [&](const TechniqueRun& r) {
            return &r == run;
        })) << "run listed by another family";
    }
    // The keys take a technique by its role: no other control has it.
    EXPECT_EQ(std::count_if(f().controls.begin(), f().controls.end(),
                            [](const Control* c) { return c->role == Role::technique; }),
              std::ssize(techniques()));
    // The other direction: a run whose number has no row would pass the loop above unnoticed.
    for (auto runs : {attack_runs(), magic_runs(), special_runs()})
        for (const TechniqueRun& r : runs) EXPECT_NE(find_technique(r.technique), nullptr);
    EXPECT_EQ(find_technique(15), nullptr);
    EXPECT_EQ(technique_button(f(), 15), nullptr);
    EXPECT_TRUE(run_technique(g(), 15)); // nothing runs; the victory step still follows
}

TEST_F(TechniqueTable, FamiliesGiveTheAnnouncementAndTheFlash) {
    struct Case {
        int t;
        const char* verb;
        bool silent;
    };
    // 15 has no row in the table, yet it still takes the attack wording and is not silent.
    for (Case c :
         {Case{1, "で攻撃した", false}, Case{32, "で攻撃した", false}, Case{8, "を唱えた", false},
          Case{33, "を唱えた", false}, Case{25, "を使った", false}, Case{35, "を使った", false},
          Case{15, "で攻撃した", false}, Case{26, "で攻撃した", true}, Case{29, "で攻撃した", true},
          Case{100, "で攻撃した", true}}) {
        EXPECT_EQ(announce_verb(c.t), c.verb) << c.t;
        EXPECT_EQ(silent_technique_number(c.t), c.silent) << c.t;
    }
    // Collected in table order, so the expected list also pins the order of these rows.
    std::vector<int> untargeted;
    for (const Technique& t : techniques())
        if (!technique_has_target(t.id)) untargeted.push_back(t.id);
    EXPECT_EQ(untargeted, (std::vector<int>{6, 8, 9, 12, 13, 14, 21, 24, 32}));
}

TEST_F(TechniqueTable, PowerFactorByRow) {
    s().spirit_value = 600;
    s().attr_angel = 7;
    s().attr_love = 11;
    s().attr_dream = 13;
    s().technique_level(9) = 3;
    struct Case {
        int t;
        int32_t p;
    };
    // The values hold only for the state set above. With a spirit value of 600, techniques 2 and
    // 30 give 61 and 31 gives 121; 15, which has no row, gives 0 just as 4, 10 and 34 do.
    for (Case c : {Case{1, 34},   Case{35, 40}, Case{2, 61},  Case{30, 61}, Case{3, 31},
                   Case{31, 121}, Case{5, 48},  Case{6, 31},  Case{32, 41}, Case{7, 21},
                   Case{8, 42},   Case{9, 103}, Case{11, 21}, Case{33, 31}, Case{24, 121},
                   Case{25, 31},  Case{4, 0},   Case{10, 0},  Case{34, 0},  Case{15, 0}})
        EXPECT_EQ(power_factor(g(), c.t), c.p) << c.t;
}

TEST_F(TechniqueTable, EmblemsGoHighestItemFirst) {
    std::vector<std::pair<int, int>> order;
    for (const Technique* t : emblem_techniques()) order.emplace_back(t->id, t->emblem_item);
    // The order follows the item number down from 299 to 295, not the technique number, which
    // jumps from 31 to 21 to 33.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{
                         {31, 299}, {21, 298}, {33, 297}, {24, 296}, {14, 295}}));
}

} // namespace
