#include "battle_fixture.h"

#include "battle/ally_turn.h"
#include "battle/battle_end.h"
#include "battle/technique_runs.h"
#include "battle/turns.h"

#include <climits>
#include <functional>

using namespace verusora;

namespace {

// A fresh game for each case of a table.
struct Fresh : test::BattleFixture {
    void TestBody() override {}
};

// Ｍ法 fails at once only on an immune target; a saved target that is no slot is not looked up.
TEST(SavedLimits, MMethodWithASavedTargetOutsideTheSlots) {
    for (int32_t target : {0, 5, -1, INT_MAX, INT_MIN}) {
        Fresh t;
        t.s().technique_level(12) = 1;
        t.enemy(1, 100);
        t.s().target_slot = target;
        t.force({0}); // the one living enemy is halved
        run_technique(t.g(), 12);
        EXPECT_EQ(t.s().slot(1).hp, 50) << target;
        EXPECT_EQ(t.s().target_slot, 1) << target;
    }
}

} // namespace
