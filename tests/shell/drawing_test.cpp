#include "shell/drawing.h"

#include <gtest/gtest.h>

using namespace verusora;

namespace {

Picture numbered(int w, int h) {
    Picture p;
    p.resize(w, h);
    for (int i = 0; i < w * h; ++i) p.pixels[i] = 0x010000u * (i + 1);
    return p;
}

// Nearest pixel, one pixel at a time: what the row-wise copy must equal.
Picture copied_slowly(const Picture& src, Rect from, Picture dst, Rect to) {
    const Picture old = src;
    int fw = from.right - from.left, fh = from.bottom - from.top;
    int tw = to.right - to.left, th = to.bottom - to.top;
    // An empty rectangle draws nothing and would otherwise divide by zero below. Negative sizes
    // pass, as they stand for mirroring.
    if (!fw || !fh || !tw || !th) return dst;
    for (int y = std::min(to.top, to.bottom); y < std::max(to.top, to.bottom); ++y)
        for (int x = std::min(to.left, to.right); x < std::max(to.left, to.right); ++x) {
            // The division cuts toward zero. Shrinking 12 columns to 4 from x = 1, target column 2
            // reads source column 3. Mirrored from 12 to 0, column 0 computes 12, outside the
            // source, and keeps its old pixel, while column 1 reads 11.
            int sx = from.left + static_cast<int>(int64_t{x - to.left} * fw / tw);
            int sy = from.top + static_cast<int>(int64_t{y - to.top} * fh / th);
            if (sx >= 0 && sy >= 0 && sx < old.width && sy < old.height)
                dst.set(x, y, old.at(sx, sy));
        }
    return dst;
}

TEST(Drawing, StretchCopyEqualsNearestPixelCopy) {
    const Picture src = numbered(12, 9);
    const std::pair<Rect, Rect> cases[] = {
        {{0, 0, 12, 9}, {0, 0, 12, 9}},  // straight copy
        {{2, 1, 8, 5}, {3, 2, 9, 6}},    // straight, moved
        {{-3, -2, 6, 4}, {0, 0, 9, 6}},  // source partly outside
        {{0, 0, 12, 9}, {-4, -3, 8, 6}}, // target partly outside
        {{0, 0, 6, 4}, {0, 0, 10, 10}},  // enlarged
        {{0, 0, 12, 9}, {1, 1, 5, 4}},   // shrunk
        {{12, 0, 0, 9}, {0, 0, 12, 9}},  // mirrored left to right
        {{0, 9, 12, 0}, {2, 2, 8, 8}},   // upside down and shrunk
        {{0, 0, 12, 9}, {11, 8, 3, 1}},  // reversed target
        {{10, 0, 20, 9}, {0, 0, 10, 9}}, // mostly right of the source
        {{0, 0, 12, 9}, {14, 0, 20, 8}}, // target wholly right of the picture
        {{20, 0, 30, 9}, {0, 0, 10, 9}}, // source wholly right of the picture
    };
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(testing::Message()
                     << from.left << "," << from.top << "," << from.right << "," << from.bottom
                     << " -> " << to.left << "," << to.top << "," << to.right << "," << to.bottom);
        Picture dst;
        dst.resize(10, 8, 0xABCDEF);
        const Picture want = copied_slowly(src, from, dst, to);
        stretch_copy(src, from, dst, to);
        EXPECT_EQ(dst.pixels, want.pixels);
    }
    // Onto itself: the copy reads the old pixels.
    Picture self = numbered(12, 9);
    const Picture want = copied_slowly(self, {0, 0, 6, 9}, self, {3, 0, 9, 9});
    stretch_copy(self, {0, 0, 6, 9}, self, {3, 0, 9, 9});
    EXPECT_EQ(self.pixels, want.pixels);
}

TEST(Drawing, FillRectIsClippedToThePicture) {
    Picture p;
    p.resize(5, 4, 0);
    fill_rect(p, {-2, 1, 3, 9}, 7);
    fill_rect(p, {4, 0, 2, 2}, 9);                     // empty: right before left
    const std::vector<uint32_t> want = {0, 0, 0, 0, 0, //
                                        7, 7, 7, 0, 0, //
                                        7, 7, 7, 0, 0, //
                                        7, 7, 7, 0, 0};
    EXPECT_EQ(p.pixels, want);
}

} // namespace
