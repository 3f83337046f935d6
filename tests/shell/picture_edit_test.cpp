#include "shell/drawing.h"
#include "shell/form/control.h"

#include <gtest/gtest.h>

#include <utility>

using namespace verusora;

TEST(PictureEdit, MarksTheControlChangedOnceWhenItEnds) {
    Control c;
    c.width = 4;
    c.height = 2;
    const uint64_t before = c.version;
    {
        auto edit = c.edit_canvas(0x0000FF);
        edit->set(0, 0, 0xFFFFFF);
        EXPECT_EQ(c.version, before) << "marked while still drawing";
        auto moved = std::move(edit);
    }
    EXPECT_EQ(c.version, before + 1);
    EXPECT_EQ(c.picture.width, 4);
    EXPECT_EQ(c.picture.at(1, 1), 0x0000FFu);
    EXPECT_EQ(c.picture.at(0, 0), 0xFFFFFFu);

    // An edit made for one call ends with that statement, before the next frame is shown.
    fill_rect(*c.edit_picture(), {0, 0, 4, 2}, 0x000000);
    EXPECT_EQ(c.version, before + 2);

    // A canvas keeps the bitmap it already has, whatever its size.
    c.edit_picture()->resize(8, 8);
    (void)c.edit_canvas(0xFFFFFF);
    EXPECT_EQ(c.picture.width, 8);
    EXPECT_EQ(c.picture.at(7, 7), 0x000000u);
}
