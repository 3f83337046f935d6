#pragma once
// A started game with keyboard play over its main window, for the keyboard's and the pad's tests.

#include "front/key_play.h"
#include "scratch_game.h"
#include "shell/start_up.h"
#include "test_platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace verusora::test {

struct FrontFixture : ::testing::Test {
    GameFixture fx;
    Game& g = *fx.game;
    ScratchGameDir scratch;
    FastForward fast;
    Hurry hurry{&fast};
    std::unique_ptr<KeyPlay> kp;
    // Reached by registered name, as a script reaches them: the names outlast the members'.
    Control& c(const char* name) {
        Control* found = g.form.find(name);
        if (!found) throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    Timer& timer(const char* name) {
        Timer* found = g.form.find_timer(name);
        if (!found) throw std::runtime_error(std::string("no timer ") + name);
        return *found;
    }
    // What a front end does after the model changed: settle, and carry out what that asks.
    void settle_now() { carry_out(g, settle(*kp)); }

    void SetUp() override {
        g.game_dir = scratch.path();
        start_up(g);
        kp = std::make_unique<KeyPlay>(g.form, &hurry);
        settle_now();
    }
};

} // namespace verusora::test
