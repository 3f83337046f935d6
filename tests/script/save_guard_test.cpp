// The driver keeps off a save that is not its to play on.
#include "scratch_game.h"
#include "script/save_guard.h"

#include <fstream>

namespace verusora::script {
namespace {

TEST(GuardSave, RefusesAPortablePlayersSaveUnlessAskedAndASaveInPlay) {
    test::ScratchGameDir dir;
    Options o;
    o.game_dir = dir.path();
    EXPECT_TRUE(guard_save(o, false)->held());

    std::ofstream(dir.path() / "portable").put('\n');
    EXPECT_THROW(guard_save(o, false), save_refused);
    EXPECT_TRUE(guard_save(o, true)->held());
    Options elsewhere = o;
    elsewhere.data_dir = dir.path() / "data";
    std::filesystem::create_directories(elsewhere.data_dir);
    EXPECT_TRUE(guard_save(elsewhere, false)->held()); // the portable save is not touched

    SaveLock game(dir.path() / "dat"); // a game plays on it
    try {
        guard_save(o, true);
        ADD_FAILURE() << "played beside a running game";
    } catch (const save_refused& e) {
        EXPECT_NE(std::string(e.what()).find((dir.path() / "dat" / "verusora.lock").string()),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace verusora::script
