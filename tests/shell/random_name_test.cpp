/*
 * Forces the random draws to steer random_name: the first picks a line of the name list, the
 * second decides between that line and a name built from four syllable draws.
 */
#include "test_platform.h"

#include "shell/random_name.h"
#include "state/load.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

struct RandomName : ::testing::Test {
    test::GameFixture fx;
    Game& g = *fx.game;
    void SetUp() override { load_tables(g.tables, std::filesystem::path(GAME_DIR) / "dat"); }
};

} // namespace

TEST_F(RandomName, TakesALineMostOfTheTime) {
    g.random.force(7);
    g.random.force(0);
    EXPECT_EQ(random_name(g), g.tables.name_list[7]);
}

TEST_F(RandomName, BuildsFromSyllablesOnOneOrAnEmptyLine) {
    g.random.force(7);
    g.random.force(1);
    for (int u : {0, 65, 66, 95}) g.random.force(u); // ア, ポ, ﾁｬ, past the end
    EXPECT_EQ(random_name(g), "アポﾁｬ");
    g.tables.name_list[3].clear();
    g.random.force(3);
    // Not 1, so only the emptied line can cause the building here.
    g.random.force(50);
    for (int u : {92, 93, 94, 95}) g.random.force(u);
    EXPECT_EQ(random_name(g), "");
    EXPECT_EQ(g.random.forced_left(), 0u);
}
