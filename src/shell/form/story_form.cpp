/*
 * Lays out the story window on construction: scene, portrait and text picture in view, the OK
 * button and two spare pictures hidden, the timer defined last.
 */
#include "shell/form/story_form.h"

#include "shell/form/define.h"

namespace verusora {

StoryForm::StoryForm() {
    // The DEF macros are given no window and work on the name f, so this alias is needed.
    StoryForm& f = *this;
    caption = "STORY MODE";
    client_width = 449;
    client_height = 453;
    color = 0x000000;
    Control& map = DEF(map_cg, Kind::picture, nullptr, 1, 1, 448, 320);
    map.stretch = true;
    map.picture.resize(448, 320, 0x000000);
    DEF(my_cg, Kind::picture, nullptr, 0, 325, 128, 128).stretch = true;
    Control& text = DEF(edit_box, Kind::picture, nullptr, 132, 328, 317, 121);
    text.font = {"ＭＳ ゴシック", 16, true, 0xFFFFFF};
    text.picture.resize(317, 121, 0x000000);
    DEF(ok_bb, Kind::bitmap_button, nullptr, 368, 424, 81, 29, "→OK").visible = false;
    DEF(map_bak, Kind::picture, nullptr, 452, 0, 112, 80).visible = false;
    DEF(map_bak2, Kind::picture, nullptr, 452, 32, 448, 320).visible = false;
    DEF_TIMER_AS(story_timer, "Timer1", 50, false);
}

} // namespace verusora
