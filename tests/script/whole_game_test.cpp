// The game can be finished: a player with a player's inputs only plays a new game to the
// ending, back to the title, and on from コンティニュー into an ordinary battle.
#include "player.h"
#include "scratch_game.h"

#include <sstream>

namespace verusora::script::test {
namespace {

class WholeGame : public ::testing::TestWithParam<uint64_t> {};

TEST_P(WholeGame, FromTheTitleToTheEndingAndOn) {
    verusora::test::ScratchGameDir dir;
    std::filesystem::copy(std::filesystem::path(GAME_DIR) / "cg", dir.path() / "cg");
    std::ostringstream out, log;
    Options options;
    options.game_dir = dir.path();
    Driver d(options, out, log);
    PlayResult r;
    try {
        r = play_whole_game(d, out, GetParam(), 60000);
    } catch (const line_failure& e) {
        FAIL() << e.what() << "\n" << log.str();
    }
    EXPECT_TRUE(r.ended);
    EXPECT_TRUE(r.ordinary_after) << r.after_ending;
    std::cerr << "seed " << GetParam() << ": " << r.inputs << " inputs, level " << r.level
              << " at the ending\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, ::testing::Values(1, 2, 3));

} // namespace
} // namespace verusora::script::test
