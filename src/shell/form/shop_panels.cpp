#include "shell/form/shop_panels.h"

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

void define_star_seller(MainForm& f) {
    Control& star = DEF(star_box, Kind::panel, nullptr, 0, 840, 549, 205, "星屋");
    star.visible = false;
    hidden(DEF(s_b1, Kind::button, &star, 8, 80, 150, 23));
    hidden(DEF(s_b1l, Kind::label, &star, 162, 84, 80, 14));
    hidden(DEF(jau_b1, Kind::button, &star, 8, 108, 150, 23));
    hidden(DEF(jau_b1l, Kind::label, &star, 162, 112, 80, 14));
    hidden(DEF(s_b2, Kind::button, &star, 8, 136, 150, 23));
    hidden(DEF(s_b2l, Kind::label, &star, 162, 140, 80, 14));
    DEF(s_out, Kind::button, &star, 440, 172, 100, 25, "出る");
}

} // namespace

void define_shop_controls(MainForm& f) {
    panel(f, f.card_box, "card_box", 720, 201, 205, "CARD SHOP");
    panel(f, f.ken_box, "ken_box", 740, 201, 205, "SWORD SHOP");
    Control& aiko = panel(f, f.aiko_box, "aiko_box", 760, 393, 205, "精霊屋");
    for (int k = 2; k <= 10; ++k) {
        std::string n = "aiko_b" + std::to_string(k);
        int left = 8 + ((k - 2) / 5) * 192, top = 16 + ((k - 2) % 5) * 30;
        hidden(define_control(f, f.aiko_buttons[k], n.c_str(), Kind::button, &aiko, left, top, 120,
                              25));
        hidden(define_control(f, f.aiko_labels[k], (n + "l").c_str(), Kind::label, &aiko,
                              left + 124, top + 6, 60, 14));
    }
    panel(f, f.quiz_box, "quiz_box", 780, 393, 205, "クイズ屋");
    panel(f, f.wat_box, "wat_box", 820, 549, 205, "MARA-WAT");
    define_star_seller(f);
}

} // namespace verusora
