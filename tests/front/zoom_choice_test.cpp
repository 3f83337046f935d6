// The zoom for the screen, the window kept on it, and the full-screen fit.
#include "front/zoom_choice.h"

#include <gtest/gtest.h>

namespace verusora {
namespace {

// The window as start-up lays it out, not the design surface below it.
constexpr Extent window{711, 395};

TEST(FirstZoom, LargestThatFitsFourFifthsOfTheScreen) {
    struct Case {
        Extent available;
        int zoom;
    };
    const Case cases[] = {
        {{1920, 1040}, 2}, {{1920, 1080}, 2}, {{800, 600}, 1},   {{3840, 2160}, 4},
        {{3840, 2120}, 4}, {{2560, 1400}, 2}, {{2880, 1600}, 3}, {{100, 100}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available.width);
        EXPECT_EQ(first_zoom(window, c.available), c.zoom);
    }
}

TEST(LargestZoom, TheWholeWindowWithItsTitleBarFits) {
    const Frame bar{1, 30, 1, 1};
    struct Case {
        Extent available;
        Frame frame;
        int zoom;
    };
    const Case cases[] = {
        {{1920, 1080}, {}, 2},                         // 3x is 2133 x 1185
        {{1920, 1040}, bar, 2}, {{2133, 1185}, {}, 3}, // exactly
        {{2133, 1185}, bar, 2},                        // but not with a title bar
        {{3840, 2160}, bar, 4}, {{1366, 768}, bar, 1}, {{640, 480}, bar, 1}, // never below 1x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available.width * 10000 + c.available.height);
        EXPECT_EQ(largest_zoom(window, c.frame, c.available), c.zoom);
    }
    EXPECT_EQ(capped_zoom(4, window, bar, {1920, 1040}), 2); // remembered from a larger screen
    EXPECT_EQ(capped_zoom(0, window, bar, {1920, 1040}), 1);
    EXPECT_EQ(capped_zoom(2, window, bar, {3840, 2160}), 2);
}

// The zoom keys, the same in every front end: one step at a time within 1x..the largest that
// fits, and Ctrl+0 back to 1x; a zoom above what fits now comes back into it.
TEST(SteppedZoom, OneStepWithinWhatFits) {
    struct Case {
        int now, step, largest, zoom;
    };
    const Case cases[] = {
        {1, 1, 4, 2},  {3, 1, 4, 4},  {4, 1, 4, 4}, {2, 1, 2, 2}, // up, at most the largest
        {3, -1, 4, 2}, {1, -1, 4, 1},                             // down, at least 1x
        {6, -1, 4, 4}, {6, 1, 4, 4},                              // from above what fits
        {3, 0, 4, 1},  {1, 0, 4, 1},                              // back to 1x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now * 100 + c.step * 10 + c.largest);
        EXPECT_EQ(stepped_zoom(c.now, c.step, c.largest), c.zoom);
    }
}

TEST(KeptOn, TheTitleBarNeverLeavesTheScreen) {
    const Frame bar{2, 30, 2, 2};
    const Area screen{0, 0, 1920, 1040};
    // Where a 3x window centred on a 1920 x 1080 screen once went.
    EXPECT_EQ(kept_on({-461, -211, 2133, 1185}, bar, screen), (Spot{2, 30}));
    // Inside already: left alone.
    EXPECT_EQ(kept_on({300, 200, 711, 395}, bar, screen), (Spot{300, 200}));
    // Off the right and bottom edges: moved back just enough.
    EXPECT_EQ(kept_on({1500, 900, 711, 395}, bar, screen), (Spot{1920 - 2 - 711, 1040 - 2 - 395}));
    // A second screen to the right, below a top panel.
    const Area second{1920, 28, 1366, 740};
    EXPECT_EQ(kept_on({1900, 0, 711, 395}, bar, second), (Spot{1922, 58}));
    EXPECT_EQ(centred_on({711, 395}, bar, second),
              (Spot{1920 + (1366 - 715) / 2 + 2, 28 + (740 - 427) / 2 + 30}));
    EXPECT_EQ(centred_on({1422, 790}, bar, second), (Spot{1922, 58}));
}

TEST(FullScreenFit, WholeZoomUnlessAQuarterOfTheScreenIsLeftUnused) {
    struct Case {
        Extent screen;
        double scale;
        Area picture;
    };
    const Case cases[] = {
        // 5x covers 85% of the screen.
        {{3840, 2160}, 5, {(3840 - 3555) / 2, (2160 - 1975) / 2, 3555, 1975}},
        // 2x would leave 46% unused, 1x 73%: the width fits at 1920 / 711.
        {{1920, 1080}, 1920.0 / 711, {0, (1080 - 1067) / 2, 1920, 1067}},
        {{1366, 768}, 1366.0 / 711, {0, (768 - 759) / 2, 1366, 759}},
        {{1280, 800}, 1280.0 / 711, {0, (800 - 711) / 2, 1280, 711}},
        // Exactly twice the window: whole.
        {{1422, 790}, 2, {0, 0, 1422, 790}},
        // Smaller than the window: shrunk to fit.
        {{640, 480}, 640.0 / 711, {0, (480 - 356) / 2, 640, 356}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width);
        const FullScreenFit fit = full_screen_fit(window, c.screen);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.picture.x, c.picture.x);
        EXPECT_EQ(fit.picture.y, c.picture.y);
        EXPECT_EQ(fit.picture.width, c.picture.width);
        EXPECT_EQ(fit.picture.height, c.picture.height);
    }
}

} // namespace
} // namespace verusora
