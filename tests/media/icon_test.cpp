// The desktop icon: every size a desktop asks for, and the small ones crisp (drawn for their
// size: a few flat colours, no half-transparent edge), not a blurred reduction of the large.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace {

struct Rgba {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
};

Rgba icon(int size) {
    const std::string path = std::string(GAME_DIR) + "/icons/" + std::to_string(size) + "x" +
                             std::to_string(size) + "/apps/verusora.png";
    Rgba img;
    int channels = 0;
    img.pixels.reset(stbi_load(path.c_str(), &img.width, &img.height, &channels, 4));
    return img;
}

TEST(Icon, EverySizeIsThereAtItsSize) {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const Rgba img = icon(size);
        ASSERT_TRUE(img.pixels) << size;
        EXPECT_EQ(img.width, size);
        EXPECT_EQ(img.height, size);
    }
}

TEST(Icon, SmallSizesAreDrawnPixelByPixel) {
    for (int size : {16, 24, 32}) {
        const Rgba img = icon(size);
        ASSERT_TRUE(img.pixels) << size;
        std::set<uint32_t> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const unsigned char* px = img.pixels.get() + 4 * (y * size + x);
                ASSERT_TRUE(px[3] == 0 || px[3] == 255) << size << " at " << x << "," << y;
                if (px[3] == 255) colours.insert(px[0] << 16 | px[1] << 8 | px[2]);
            }
        EXPECT_LE(colours.size(), 12u) << size;
        // A face, not one flat colour: the frame, sky, hair, skin and eyes at least.
        EXPECT_GE(colours.size(), 5u) << size;
    }
}

} // namespace
