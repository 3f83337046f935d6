#pragma once
// The story window form2: scene picture, portrait, the text box and its OK button.

#include "shell/form/control.h"

namespace verusora {

struct StoryForm : Window {
    StoryForm();
    Control map_cg, my_cg, edit_box, ok_bb, map_bak, map_bak2;
    Timer story_timer;
};

} // namespace verusora
