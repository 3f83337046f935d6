/*
 * Lays out three independent top-level panels: the toy shop, the home with its collection of
 * pictures, and the pet panel. Each is created hidden, and its children are placed by offsets
 * within it. In the home the collectable pictures are hidden one by one as well, so showing the
 * panel alone does not reveal them.
 */
#include "shell/form/home_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

#include <string>

namespace verusora {
namespace {

constexpr uint32_t white = 0xFFFFFF;

Control& text_label(Control& c, int size_px, bool wrap) {
    // Changes only these parts of the font; the face and the remaining flag stay as copied from
    // the window.
    c.font.size_px = size_px;
    c.font.color = white;
    c.word_wrap = wrap;
    return c;
}

// A white frame drawn around one of the shop's boxes.
void frame(Control& c) {
    c.frame_only = true;
    c.font.color = white;
}

void define_toy_shop(MainForm& f) {
    Control& toy = hidden(DEF(toy_box, Kind::panel, nullptr, 156, 800, 549, 205, "おもちゃ屋さん"));
    text_label(DEF(toy_head_l, Kind::label, &toy, 8, 14, 145, 14, "▼全部ＳＲフィギュアだよ"), 12,
               false);
    DEF(toy_list, Kind::list_box, &toy, 8, 32, 145, 169);
    // Each frame is paired with a text label set 6 pixels inside it on all sides: the frame at
    // 160, 16 of 216 x 30 holds the label at 166, 22 of 204 x 18. Move or resize the two together.
    // The first frame goes with toy_about2, the second with toy_about.
    frame(DEF(toy_frame1, Kind::label, &toy, 160, 16, 216, 30));
    frame(DEF(toy_frame2, Kind::label, &toy, 160, 50, 216, 112));
    frame(DEF(toy_frame3, Kind::label, &toy, 160, 166, 216, 30));
    text_label(DEF(toy_about2, Kind::label, &toy, 166, 22, 204, 18), 16, false);
    text_label(DEF(toy_about, Kind::label, &toy, 166, 56, 204, 100), 12, true);
    text_label(DEF(toy_about3, Kind::label, &toy, 166, 172, 204, 18), 16, false);
    DEF(cg_f, Kind::picture, &toy, 384, 12, 160, 160);
    DEF_AS(buy_toy_button, "Button84", Kind::button, &toy, 384, 176, 76, 24, "買おう");
    DEF_AS(leave_toy_shop_button, "Button41", Kind::button, &toy, 468, 176, 76, 24, "出る");
}

// The figures on the left in rows of 64 x 64, the paintings in three rows to their right, the
// flower and the texts on the right side, the description line along the bottom.
void define_home(MainForm& f) {
    Control& home = hidden(DEF(my_box, Kind::panel, nullptr, 0, 860, 705, 393, "わがや"));
    text_label(DEF(my_head_l, Kind::label, &home, 8, 16, 340, 14,
                   "▼ここには、きみの買ったおもちゃが並ぶよ"),
               12, false);
    for (int i = 0; i < 16; ++i) {
        // The first ten figures fill two rows of five, the other six two rows of three. Index 7
        // lands at left 8 + 2 * 68 = 144, top 36 + 68 = 104; index 13 at left 8, top 172 + 68 =
        // 240. The shorter rows leave the places from 212 rightwards free for toy16, toy17 and
        // toy99.
        int left = i < 10 ? 8 + (i % 5) * 68 : 8 + ((i - 10) % 3) * 68;
        int top = i < 10 ? 36 + (i / 5) * 68 : 172 + ((i - 10) / 3) * 68;
        hidden(DEF_AT(home_images, i, "Image", i + 1, Kind::picture, &home, left, top, 64, 64));
    }
    hidden(DEF(toy16, Kind::picture, &home, 212, 172, 64, 64));
    hidden(DEF(toy17, Kind::picture, &home, 212, 240, 64, 64));
    hidden(DEF(toy99, Kind::picture, &home, 280, 240, 64, 64));
    for (int i = 0; i < 9; ++i) {
        // Names count from 20 while the array counts from 0: index 4 is "pic24", in the middle
        // cell at 352 + 48 = 400, 36 + 88 = 124.
        hidden(DEF_AT(paintings, i, "pic", 20 + i, Kind::picture, &home, 352 + (i % 3) * 48,
                      36 + (i / 3) * 88, 40, 80));
    }
    for (int i = 0; i < 5; ++i) {
        hidden(
            DEF_AT(memories, i, "memory", 27 + i, Kind::picture, &home, 346 + i * 30, 328, 30, 30));
    }
    // Lies over the first two columns of figures, so it shares their space when shown.
    hidden(DEF(pic_box, Kind::picture, &home, 8, 32, 133, 269));
    hidden(DEF(hana, Kind::picture, &home, 512, 12, 185, 177));
    // The extra titles over the flower: a dark copy one pixel down and right, then the text.
    Control& shade = DEF(state_my2a, Kind::label, &home, 516, 16, 180, 120);
    shade.font.color = 0x000000;
    text_label(DEF(state_my2, Kind::label, &home, 515, 15, 180, 120), 12, false);
    text_label(DEF(state_my, Kind::label, &home, 496, 192, 205, 165), 12, true);
    text_label(DEF(f_moji, Kind::label, &home, 7, 308, 338, 85), 12, true);
    hidden(DEF(bokujyo_b, Kind::button, &home, 512, 360, 80, 25, "ペット"));
    DEF_AS(leave_home_button, "Button24", Kind::button, &home, 600, 360, 80, 25, "出る");
}

void define_pet_panel(MainForm& f) {
    // At 153 wide from the left edge, the panel ends just short of 156, where the shop panels
    // begin.
    Control& pet = hidden(DEF(p_box, Kind::panel, nullptr, 0, 880, 153, 369, "FRIEND JAU"));
    Control& text = DEF(p_state_l, Kind::label, &pet, 6, 16, 140, 176);
    // Sets another face and size for the whole font, not just the colour as most labels here do.
    text.font = {"ＭＳ ゴシック", 15, true, white};
    text.word_wrap = true;
    DEF(jau_cg, Kind::picture, &pet, 6, 196, 140, 140);
    DEF_AS(close_pet_button, "BitBtn6", Kind::bitmap_button, &pet, 36, 340, 80, 25, "閉じる");
}

} // namespace

void define_home_controls(MainForm& f) {
    define_toy_shop(f);
    define_home(f);
    define_pet_panel(f);
}

} // namespace verusora
