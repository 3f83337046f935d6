#pragma once
// A started game on a scratch game folder whose cg/ holds only the pictures a test writes.

#include "scratch_game.h"
#include "test_platform.h"

#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace verusora::test {

// A w x h BMP of one colour (24 bits, bottom-up rows padded to four bytes).
inline void write_bmp(const std::filesystem::path& file, int w, int h, uint32_t rgb) {
    std::filesystem::create_directories(file.parent_path());
    int row = (3 * w + 3) / 4 * 4;
    uint32_t size = 54 + static_cast<uint32_t>(row * h);
    std::string b(size, '\0');
    auto put = [&b](int at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    };
    b[0] = 'B', b[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(w), 4);
    put(22, static_cast<uint32_t>(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int at = 54 + y * row + 3 * x;
            b[at] = static_cast<char>(rgb & 0xFF);
            b[at + 1] = static_cast<char>(rgb >> 8 & 0xFF);
            b[at + 2] = static_cast<char>(rgb >> 16 & 0xFF);
        }
    std::ofstream(file, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

struct TownTest : ::testing::Test {
    GameFixture fx;
    Game& g = *fx.game;
    ScratchGameDir scratch;
    void SetUp() override {
        g.game_dir = scratch.path();
        start_up(g);
        g.form.start_box.hide();
        g.form.map_box.show();
        g.state.hero_name = "リリア・シシ";
        g.state.combo = 0;
        fx.platform.sounds.clear();
        fx.platform.boxes.clear();
    }
    void picture(const std::string& name, int w, int h, uint32_t rgb) {
        write_bmp(scratch.path() / "cg" / name, w, h, rgb);
    }
    const std::string& last_message() const { return fx.platform.messages.back(); }
    const std::string& last_sound() const { return fx.platform.sounds.back(); }
};

} // namespace verusora::test
