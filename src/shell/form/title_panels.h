#pragma once
// The title screen, the name panel, the opening scroll and the ending panel.

#include "shell/form/control.h"

namespace verusora {

struct TitleControls {
    Control start_box, name_box;
    Control open_box, open_cg;
    Control end_box, end_cg, star_cl, end_cg2, end_l, Button44, Button49;
};

struct MainForm;
void define_title_controls(MainForm& f);

} // namespace verusora
