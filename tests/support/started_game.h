#pragma once
// A started game on a scratch copy of the built game folder: the title put away, the hero named,
// one panel shown, and what start-up typed and played cleared.

#include "scratch_game.h"
#include "test_platform.h"

#include "shell/events.h"
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <string>

namespace verusora::test {

struct StartedGame : ::testing::Test {
    GameFixture fx;
    Game& g = *fx.game;
    GameState& s = g.state;
    ScratchGameDir scratch;

    void SetUp() override { start(g.form.map_box); }
    // Starts again from the save, standing on the panel (the map, the shop menu ...).
    void start(Control& panel) {
        g.game_dir = scratch.path();
        start_up(g);
        g.form.start_box.hide();
        panel.show();
        s.hero_name = "リリア・シシ";
        s.combo = 0;
        fx.platform.sounds.clear();
        fx.platform.messages.clear();
        fx.platform.boxes.clear();
    }
    void click(Control& c) { ASSERT_TRUE(fire(g, c, Event::click)); }
    const std::string& last_message() const { return fx.platform.messages.back(); }
    const std::string& last_sound() const { return fx.platform.sounds.back(); }
};

} // namespace verusora::test
