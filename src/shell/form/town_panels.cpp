/*
 * Lays out the town panels: the shops, the star seller, the home and the pet panel. Each panel is
 * hidden at first and placed far down the window at its own top, with its children positioned
 * relative to it. Numbered controls are made in loops that build the control's name from the
 * index, so array index and name must stay in step. Many shop goods start hidden as well, and the
 * exit buttons stay visible within their panels.
 */
#include "shell/form/town_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

#include <string>

namespace verusora {
namespace {

// Fixes the left edge at 156 for the shops that use it. A 201 wide one ends at 357, just left of
// the item panel at 360, so the two can stand side by side.
Control& panel(MainForm& f, Control& c, const char* name, int top, int w, int h,
               const char* caption) {
    Control& p = define_control(f, c, name, Kind::panel, nullptr, 156, top, w, h, caption);
    p.visible = false;
    return p;
}

// Returns its argument so that it can wrap a define call.
Control& hidden(Control& c) {
    c.visible = false;
    return c;
}

void define_shops(MainForm& f) {
    DEF(item_box, Kind::panel, nullptr, 360, 660, 345, 205, "アイテム").visible = false;
    Control& yado = panel(f, f.yado_box, "yado_box", 680, 201, 205, "やどや");
    hidden(DEF(yado_b, Kind::button, &yado, 8, 150, 185, 23, "月の部屋"));
    DEF(Button20, Kind::button, &yado, 120, 176, 73, 23, "出る");
    Control& dougu = panel(f, f.dougu_box, "dougu_box", 700, 393, 205, "こびとのどうぐや");
    hidden(DEF(dougu_b, Kind::button, &dougu, 200, 120, 120, 23, "ヂャウ・ﾌﾚﾝｽﾞ"));
    hidden(DEF(dougu_bl, Kind::label, &dougu, 324, 124, 64, 14));
    hidden(DEF(dougu_b2, Kind::button, &dougu, 200, 146, 120, 23));
    hidden(DEF(dougu_b2l, Kind::label, &dougu, 324, 150, 64, 14));
    DEF(Button31, Kind::button, &dougu, 312, 176, 73, 23, "出る");
    panel(f, f.card_box, "card_box", 720, 201, 205, "CARD SHOP");
    panel(f, f.ken_box, "ken_box", 740, 201, 205, "SWORD SHOP");
    Control& aiko = panel(f, f.aiko_box, "aiko_box", 760, 393, 205, "精霊屋");
    // Starts at 2, so slots 0 and 1 of both arrays are left as they are.
    for (int k = 2; k <= 10; ++k) {
        std::string n = "aiko_b" + std::to_string(k);
        // The offset is 2 to match the loop's start: k = 7 gives column 1, row 0, so left 200, top
        // 16.
        int left = 8 + ((k - 2) / 5) * 192, top = 16 + ((k - 2) % 5) * 30;
        hidden(define_control(f, f.aiko_buttons[k], n.c_str(), Kind::button, &aiko, left, top, 120,
                              25));
        // The joined string is a temporary, so its c_str() pointer is valid only until this
        // statement ends.
        hidden(define_control(f, f.aiko_labels[k], (n + "l").c_str(), Kind::label, &aiko,
                              left + 124, top + 6, 60, 14));
    }
    panel(f, f.quiz_box, "quiz_box", 780, 393, 205, "クイズ屋");
    Control& toy = panel(f, f.toy_box, "toy_box", 800, 549, 205, "おもちゃ屋さん");
    DEF(cg_f, Kind::picture, &toy, 380, 20, 160, 160);
    panel(f, f.wat_box, "wat_box", 820, 549, 205, "MARA-WAT");
}

void define_star_seller(MainForm& f) {
    Control& star = DEF(star_box, Kind::panel, nullptr, 0, 840, 549, 205, "星屋");
    star.visible = false;
    // The three goods have no caption yet and start hidden with their labels; their rows are 28
    // apart.
    hidden(DEF(s_b1, Kind::button, &star, 8, 80, 150, 23));
    hidden(DEF(s_b1l, Kind::label, &star, 162, 84, 80, 14));
    hidden(DEF(jau_b1, Kind::button, &star, 8, 108, 150, 23));
    hidden(DEF(jau_b1l, Kind::label, &star, 162, 112, 80, 14));
    hidden(DEF(s_b2, Kind::button, &star, 8, 136, 150, 23));
    hidden(DEF(s_b2l, Kind::label, &star, 162, 140, 80, 14));
    DEF(s_out, Kind::button, &star, 440, 172, 100, 25, "出る");
}

void define_home(MainForm& f) {
    Control& home = DEF(my_box, Kind::panel, nullptr, 0, 860, 705, 393, "わがや");
    home.visible = false;
    hidden(DEF(bokujyo_b, Kind::button, &home, 600, 330, 96, 25, "ペット"));
    DEF(f_moji, Kind::label, &home, 8, 364, 580, 20);
    for (int i = 0; i < 16; ++i) {
        // Names count from 1 but the array from 0: home_images[9] is Image10, the second picture
        // of the second row, at left 76, top 84.
        std::string n = "Image" + std::to_string(i + 1);
        define_control(f, f.home_images[i], n.c_str(), Kind::picture, &home, 8 + (i % 8) * 68,
                       16 + (i / 8) * 68, 64, 64);
    }
    DEF(toy16, Kind::picture, &home, 8, 156, 64, 64);
    DEF(toy17, Kind::picture, &home, 76, 156, 64, 64);
    DEF(toy99, Kind::picture, &home, 144, 156, 64, 64);
    for (int i = 0; i < 9; ++i) {
        // paintings[0] is pic20. The row starts at 224 to clear toy99, which ends at 208, and the
        // ninth painting ends at 580.
        std::string n = "pic" + std::to_string(20 + i);
        define_control(f, f.paintings[i], n.c_str(), Kind::picture, &home, 224 + i * 40, 160, 36,
                       72)
            .stretch = true;
    }
    for (int i = 0; i < 5; ++i) {
        // memories[0] is memory27 and memories[4] is memory31, at left 144.
        std::string n = "memory" + std::to_string(27 + i);
        define_control(f, f.memories[i], n.c_str(), Kind::picture, &home, 8 + i * 34, 240, 30, 30);
    }
}

void define_pet_panel(MainForm& f) {
    Control& pet = DEF(p_box, Kind::panel, nullptr, 0, 880, 153, 369, "FRIEND JAU");
    pet.visible = false;
    // Text, picture and button follow each other down the narrow panel, 4 pixels apart.
    Control& text = DEF(p_state_l, Kind::label, &pet, 6, 16, 140, 176);
    text.font = {"ＭＳ ゴシック", 15, true, 0xFFFFFF};
    text.word_wrap = true;
    DEF(jau_cg, Kind::picture, &pet, 6, 196, 140, 140);
    DEF(BitBtn6, Kind::bitmap_button, &pet, 36, 340, 80, 25, "閉じる");
}

} // namespace

void define_town_controls(MainForm& f) {
    define_shops(f);
    define_star_seller(f);
    define_home(f);
    define_pet_panel(f);
}

} // namespace verusora
