#pragma once
// A game on the built tables whose saves go to a folder of its own, with a hero ready to fight
// and helpers to force draws and read what the message line showed.

#include "test_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace verusora::test {

struct BattleFixture : ::testing::Test {
    std::filesystem::path dir;
    RecordingPlatform platform;
    std::unique_ptr<Game> game;

    BattleFixture();
    ~BattleFixture() override;

    Game& g() { return *game; }
    GameState& s() { return game->state; }
    MainForm& f() { return game->form; }

    void force(std::initializer_list<int32_t> values);
    // Fills slot k with a plain enemy.
    EnemySlot& enemy(int k, int32_t hp = 100, int32_t level = 1);
    bool said(const std::string& text) const;
    std::size_t count_said(const std::string& text) const;
};

} // namespace verusora::test
