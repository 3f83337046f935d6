#include "shell/form/home_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

#include <string>

namespace verusora {
namespace {

Control& panel(MainForm& f, Control& c, const char* name, int top, int w, int h,
               const char* caption) {
    Control& p = define_control(f, c, name, Kind::panel, nullptr, 156, top, w, h, caption);
    p.visible = false;
    return p;
}

Control& hidden(Control& c) {
    c.visible = false;
    return c;
}

void define_home(MainForm& f) {
    Control& home = DEF(my_box, Kind::panel, nullptr, 0, 860, 705, 393, "わがや");
    home.visible = false;
    hidden(DEF(bokujyo_b, Kind::button, &home, 600, 330, 96, 25, "ペット"));
    DEF(f_moji, Kind::label, &home, 8, 364, 580, 20);
    for (int i = 0; i < 16; ++i) {
        std::string n = "Image" + std::to_string(i + 1);
        define_control(f, f.home_images[i], n.c_str(), Kind::picture, &home, 8 + (i % 8) * 68,
                       16 + (i / 8) * 68, 64, 64);
    }
    DEF(toy16, Kind::picture, &home, 8, 156, 64, 64);
    DEF(toy17, Kind::picture, &home, 76, 156, 64, 64);
    DEF(toy99, Kind::picture, &home, 144, 156, 64, 64);
    for (int i = 0; i < 9; ++i) {
        std::string n = "pic" + std::to_string(20 + i);
        define_control(f, f.paintings[i], n.c_str(), Kind::picture, &home, 224 + i * 40, 160, 36,
                       72)
            .stretch = true;
    }
    for (int i = 0; i < 5; ++i) {
        std::string n = "memory" + std::to_string(27 + i);
        define_control(f, f.memories[i], n.c_str(), Kind::picture, &home, 8 + i * 34, 240, 30, 30);
    }
}

void define_pet_panel(MainForm& f) {
    Control& pet = DEF(p_box, Kind::panel, nullptr, 0, 880, 153, 369, "FRIEND JAU");
    pet.visible = false;
    Control& text = DEF(p_state_l, Kind::label, &pet, 6, 16, 140, 176);
    text.font = {"ＭＳ ゴシック", 15, true, 0xFFFFFF};
    text.word_wrap = true;
    DEF(jau_cg, Kind::picture, &pet, 6, 196, 140, 140);
    DEF(BitBtn6, Kind::bitmap_button, &pet, 36, 340, 80, 25, "閉じる");
}

} // namespace

void define_home_controls(MainForm& f) {
    Control& toy = panel(f, f.toy_box, "toy_box", 800, 549, 205, "おもちゃ屋さん");
    DEF(cg_f, Kind::picture, &toy, 380, 20, 160, 160);
    define_home(f);
    define_pet_panel(f);
}

} // namespace verusora
