#pragma once
// A started game whose cg/ holds only the pictures a test writes.

#include "started_game.h"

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

struct TownTest : StartedGame {
    void picture(const std::string& name, int w, int h, uint32_t rgb) {
        write_bmp(scratch.path() / "cg" / name, w, h, rgb);
    }
};

} // namespace verusora::test
