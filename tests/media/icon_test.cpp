// The desktop icon: every size a desktop asks for, and the small ones crisp (drawn for their
// size: a few flat colours, no half-transparent edge), not a blurred reduction of the large.
#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

QImage icon(int size) {
    return QImage(QString("%1/icons/%2x%2/apps/verusora.png").arg(GAME_DIR).arg(size));
}

TEST(Icon, EverySizeIsThereAtItsSize) {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage img = icon(size);
        ASSERT_FALSE(img.isNull()) << size;
        EXPECT_EQ(img.size(), QSize(size, size));
    }
}

TEST(Icon, SmallSizesAreDrawnPixelByPixel) {
    for (int size : {16, 24, 32}) {
        const QImage img = icon(size).convertToFormat(QImage::Format_ARGB32);
        std::set<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb px = img.pixel(x, y);
                ASSERT_TRUE(qAlpha(px) == 0 || qAlpha(px) == 255)
                    << size << " at " << x << "," << y;
                if (qAlpha(px) == 255) colours.insert(px);
            }
        EXPECT_LE(colours.size(), 12u) << size;
        // A face, not one flat colour: the frame, sky, hair, skin and eyes at least.
        EXPECT_GE(colours.size(), 5u) << size;
    }
}

} // namespace
