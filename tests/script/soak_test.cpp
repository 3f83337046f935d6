// The soak's two halves: the actions it may choose (only what a player can reach) and the
// check of the record the game would save.
#include "scratch_game.h"
#include "script/actions.h"
#include "script/driver.h"
#include "script/soak_check.h"
#include "state/random.h"
#include "state/save_file.h"

#include <algorithm>
#include <sstream>

namespace verusora::script {
namespace {

TEST(SavedRecordProblem, NamesTheFieldThatWouldNotLoad) {
    struct Case {
        const char* what;
        void (*spoil)(GameState&);
        const char* expected; // empty: the record is sound; else part of the problem told
    };
    const Case cases[] = {
        {"a new game", [](GameState&) {}, ""},
        {"a class past the table", [](GameState& s) { s.current_class = 100; },
         "current_class = 100 outside 0..7"},
        {"a line break inside the name", [](GameState& s) { s.hero_name = "a\nb"; },
         "10.wav"}, // the loader refuses the line it breaks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState s;
        Random random(1);
        new_game_record(s, random);
        c.spoil(s);
        std::string problem = saved_record_problem(s);
        if (*c.expected == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
    }
}

bool listed(const std::vector<Action>& actions, const std::string& listing) {
    return std::any_of(actions.begin(), actions.end(),
                       [&](const Action& a) { return a.listing() == listing; });
}

TEST(AvailableActions, OnlyWhatShowsAndIsEnabled) {
    test::ScratchGameDir dir;
    std::filesystem::copy(std::filesystem::path(GAME_DIR) / "cg", dir.path() / "cg");
    std::ostringstream out, log;
    Options options;
    options.game_dir = dir.path();
    Driver d(options, out, log);
    d.start();
    std::vector<Action> title = available_actions(d.game());
    EXPECT_TRUE(listed(title, "click Button39")); // continue, on the title
    EXPECT_TRUE(listed(title, "wait MS"));
    EXPECT_TRUE(listed(title, "close"));
    EXPECT_FALSE(listed(title, "click w1_b")); // in the hidden battle panel

    d.game().form.Button39.set_enabled(false);
    EXPECT_FALSE(listed(available_actions(d.game()), "click Button39"));

    // Each listed action, made concrete, is a line the driver runs.
    std::mt19937_64 rng(5);
    for (const Action& a : available_actions(d.game())) {
        if (a.verb != "type" && a.verb != "slide" && a.verb != "pick") continue;
        EXPECT_TRUE(d.run_line(a.line(rng), 1)) << a.listing() << "\n" << out.str();
    }
}

} // namespace
} // namespace verusora::script
