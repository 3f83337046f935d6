#include "scratch_game.h"

#include "shell/drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sys/stat.h>

using namespace verusora;
namespace fs = std::filesystem;

namespace {

// A 24-bit BMP header claiming w x h pixels, followed by `pixels` bytes of data.
std::string bmp(int32_t w, int32_t h, std::size_t pixels) {
    std::string b(54, '\0');
    auto put32 = [&](std::size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put32(2, static_cast<uint32_t>(54 + pixels));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    b[26] = 1;  // planes
    b[28] = 24; // bits per pixel
    return b + std::string(pixels, '\x40');
}

} // namespace

// A header may claim any size: the claim is checked before anything is allocated, and files
// that are not pictures at all are refused like unreadable ones, the picture kept.
TEST(LoadBitmap, RefusesOversizedClaimsAndOddFiles) {
    test::ScratchGameDir dir;
    fs::path cg = dir.path() / "cg";
    fs::create_directories(cg);
    std::ofstream(cg / "ok.bmp", std::ios::binary) << bmp(2, 2, 16);
    std::ofstream(cg / "wide.bmp", std::ios::binary) << bmp(16777215, 42, 0);
    std::ofstream(cg / "side.bmp", std::ios::binary) << bmp(max_picture_side + 1, 1, 0);
    ASSERT_EQ(::mkfifo((cg / "fifo.bmp").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", cg / "zero.bmp");

    Picture p;
    ASSERT_TRUE(load_bitmap(cg / "ok.bmp", p));
    EXPECT_EQ(p.width, 2);
    EXPECT_EQ(p.pixels[0], 0x404040u);
    for (const char* name : {"wide.bmp", "side.bmp", "fifo.bmp", "zero.bmp", "missing.bmp"}) {
        EXPECT_FALSE(load_bitmap(cg / name, p)) << name;
        EXPECT_EQ(p.width, 2) << name;
    }
}
