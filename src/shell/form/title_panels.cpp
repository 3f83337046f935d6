#include "shell/form/title_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

namespace verusora {

void define_title_controls(MainForm& f) {
    DEF(start_box, Kind::panel, nullptr, 0, 600, 705, 389, "STARTER");
    DEF(name_box, Kind::panel, &f.start_box, 144, 400, 425, 217, "名前入力").visible = false;

    Control& open = DEF(open_box, Kind::panel, nullptr, 0, 620, 711, 397);
    open.visible = false;
    open.color = 0x000000;
    DEF(open_cg, Kind::picture, &open, 8, 8, 690, 381);

    Control& end = DEF(end_box, Kind::panel, nullptr, 0, 640, 705, 389);
    end.visible = false;
    DEF(end_cg, Kind::picture, &end, 4, 12, 541, 373);
    DEF(star_cl, Kind::label, &end, 552, 24, 148, 40).word_wrap = true;
    f.star_cl.font.color = 0xFFFF00;
    DEF(end_cg2, Kind::picture, &end, 576, 120, 100, 100);
    DEF(end_l, Kind::label, &end, 552, 228, 148, 80).word_wrap = true;
    DEF(Button44, Kind::button, &end, 560, 320, 136, 25, "エンディング");
    DEF(Button49, Kind::button, &end, 560, 352, 136, 25, "終了");
}

} // namespace verusora
