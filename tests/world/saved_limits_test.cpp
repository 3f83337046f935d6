// Saved values at the limits of 32 bits, stepped by rules of the world, the battle and the
// window: each stops at its limit.
#include "battle_fixture.h"

#include "battle/ally_turn.h"
#include "battle/battle_end.h"
#include "shell/message.h"

#include <algorithm>
#include <climits>
#include <functional>

using namespace verusora;

namespace {

// A fresh game for each case of a table.
struct Fresh : test::BattleFixture {
    void TestBody() override {}
};

} // namespace

// A save may hold any 32-bit number; a rule that steps such a value stops at the limit instead
// of wrapping round (undefined behaviour, and in practice the opposite extreme).
TEST(SavedLimits, SavedValuesAtTheLimitsDoNotWrap) {
    using Fx = test::BattleFixture;
    auto step = [](Fx& t) {
        t.force({30}); // a quiet step
        t.f().advance_button.on_click();
    };
    auto kreuz = [](Fx& t) {
        const auto& jobs = t.g().tables.enemy_job_names;
        EnemySlot& e = t.enemy(1, 0, t.s().hero_level);
        e.job = static_cast<int32_t>(std::find(jobs.rbegin(), jobs.rend(), "クロイツ").base() -
                                     jobs.begin() - 1);
        t.force({1, 3, 0, 1, 1, 1});
        victory_step(t.g());
    };
    struct Case {
        const char* what;
        std::function<void(GameState&)> saved;
        std::function<void(Fx&)> act;
        std::function<int64_t(Fx&)> seen;
        int64_t expected;
    } cases[] = {
        {"help opened at the lowest delay", [](GameState& s) { s.message_delay_ms = INT_MIN; },
         [](Fx& t) { t.f().help_button.on_click(); }, [](Fx& t) { return t.f().e_sp_l.track_pos; },
         0},
        {"play time ticked at the top", [](GameState& s) { s.play_time = INT_MAX; },
         [](Fx& t) { t.f().play_time_timer.on_timer(); }, [](Fx& t) { return t.s().play_time; },
         999999},
        // The pause is capped at the slowest the bar sets; a wrapped sum would pause not at all.
        {"slow message at the longest delay", [](GameState& s) { s.message_delay_ms = INT_MAX; },
         [](Fx& t) { show_message_slow(t.g(), "「」"); },
         [](Fx& t) { return t.platform.clock_ms >= 950; }, 1},
        {"step at the lowest lifespan", [](GameState& s) { s.lifespan = INT_MIN; }, step,
         [](Fx& t) { return t.s().lifespan; }, 0},
        {"step without lifespan at the lowest HP",
         [](GameState& s) {
             s.lifespan = 0;
             s.hero_hp = INT_MIN;
         },
         step, [](Fx& t) { return t.s().hero_hp; }, 1},
        {"step without lifespan at the lowest spirit",
         [](GameState& s) {
             s.lifespan = 0;
             s.spirit_value = INT_MIN;
         },
         step, [](Fx& t) { return t.s().spirit_value; }, 1},
        {"step at the highest extra rate", [](GameState& s) { s.extra_enemy_rate = INT_MAX; }, step,
         [](Fx& t) { return t.s().extra_enemy_rate; }, 30},
        // The draw is 1 in (50 - luck): at the lowest luck a draw of 20 fits it.
        {"ally chance at the lowest luck", [](GameState& s) { s.luck = INT_MIN; },
         [](Fx& t) {
             t.force({20});
             ally_phase(t.g());
         },
         [](Fx& t) { return t.g().random.forced_left(); }, 0},
        {"pet chance at the lowest friendship",
         [](GameState& s) {
             s.item_owned[300] = 1;
             s.pet_friendship = INT_MIN;
         },
         [](Fx& t) {
             t.force({1, 20});
             ally_phase(t.g());
         },
         [](Fx& t) { return t.g().random.forced_left(); }, 0},
        {"kreuz felled at the most kills", [](GameState& s) { s.kreuz_kills = INT_MAX; }, kreuz,
         [](Fx& t) { return t.s().kreuz_kills; }, 240},
    };
    for (const Case& c : cases) {
        Fresh t;
        c.saved(t.s());
        c.act(t);
        EXPECT_EQ(c.seen(t), c.expected) << c.what;
    }
}
