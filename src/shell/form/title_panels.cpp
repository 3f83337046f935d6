/*
 * Builds the title screen with the name panel inside it, and the separate opening and ending
 * panels. define_title_controls runs three builders in order; the text helper makes the title
 * screen's labels, and the title star is drawn by formula instead of being loaded. Of the panels
 * only start_box is left unhidden here. The name panel's buttons merely get names and captions:
 * spending points and checking the name are not done in this code.
 */
#include "shell/form/title_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"
#include "shell/form/own_texts.h"

namespace verusora {
namespace {

// The small star beside the title, drawn into the design.
void draw_title_star(Picture& p) {
    // Pixels that the loop does not set keep this fill, among them the four corners, where dx * dy
    // is 11 * 11 = 121.
    p.resize(24, 24, 0x408080);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // Distance from the middle, 0 to 11 and equal on both sides: x = 11 and x = 12 both
            // give 0, x = 0 and x = 23 both give 11.
            int dx = x < 12 ? 11 - x : x - 12, dy = y < 12 ? 11 - y : y - 12;
            // The limit on the product makes four thin points with hollow sides: at dy = 0 the row
            // reaches dx = 11, at dy = 1 it stops at 6 and at dy = 2 at 3. The core, where dx + dy
            // is at most 3, is white.
            if (dx * dy <= 6 && dx + dy <= 11) p.set(x, y, dx + dy <= 3 ? 0xFFFFFF : 0xFFE060);
        }
}

// Every label made here is a child of start_box, so that panel has to be defined before the first
// call.
Control& text(MainForm& f, Named c, int l, int t, int w, int h, const char* caption,
              const Font& font) {
    Control& label =
        define_control(f, std::move(c), Kind::label, &f.start_box, l, t, w, h, caption);
    label.font = font;
    return label;
}

void define_start_box(MainForm& f) {
    DEF(start_box, Kind::panel, nullptr, 0, 600, 705, 389, "STARTER");
    text(f, NAMED(edition_l), 81, 28, 560, 140, "meridia", {"ＭＳ Ｐ明朝", 133, true, 0x000000});
    // Each line of the title is made twice, first in black as a shadow, then in white slightly
    // displaced: 247, 94 against 249, 92. When moving a line, move both copies by the same amount.
    // The fonts are reused with only the colour changed.
    Font title{"ＭＳ Ｐ明朝", 27, true, 0x000000};
    text(f, NAMED(title_shadow_l), 247, 94, 260, 30, "ヴェルミナ・ソラ", title);
    title.color = 0xFFFFFF;
    text(f, NAMED(title_l), 249, 92, 260, 30, "ヴェルミナ・ソラ", title);
    Font small{"ＭＳ Ｐゴシック", 12, true, 0x000000};
    text(f, NAMED(subtitle_shadow_l), 271, 122, 220, 14, title_subtitle, small);
    Font release{"ＭＳ Ｐゴシック", 12, true, 0x000000, true};
    text(f, NAMED(release_shadow_l), 139, 137, 140, 14, title_release_line, release);
    small.color = 0xFFFFFF;
    release.color = 0xFFFFFF;
    text(f, NAMED(subtitle_l), 271, 120, 220, 14, title_subtitle, small);
    text(f, NAMED(release_l), 138, 136, 140, 14, title_release_line, release);
    Control& star = DEF(title_star, Kind::picture, &f.start_box, 368, 96, 24, 24);
    star.transparent = true;
    draw_title_star(star.picture);
    Font hint{"ＭＳ Ｐゴシック", 12, true, 0xFFFFFF};
    // Each hint belongs to the button 18 pixels below it: 150 and 168 here, 210 and 228 for the
    // new game.
    text(f, NAMED(continue_hint_l), 120, 150, 470, 14,
         "続きからプレーする場合はコレを選んでね。（ソフトを閉じると自動的にセーブします）", hint);
    text(f, NAMED(new_game_hint_l), 160, 210, 390, 14,
         "はじめてプレーする時はこれを選んでね。全てのデータが初期化されます。", hint);
    text(f, NAMED(screen_note_l), 120, 360, 470, 14,
         "※画面のプロパティは「小さいフォント」「フルカラー」でお楽しみください。",
         {"ＭＳ Ｐゴシック", 12, false, 0xC0C0C0});
    DEF_AS(continue_button, "Button39", Kind::button, &f.start_box, 242, 168, 225, 25,
           "コンティニュー");
    DEF_AS(new_game_button, "Button1", Kind::button, &f.start_box, 242, 228, 225, 25,
           "初期化して最初からプレイ");
    DEF_AS(opening_button, "BitBtn7", Kind::bitmap_button, &f.start_box, 240, 288, 229, 25,
           "オープニング");
}

void define_name_box(MainForm& f) {
    // Its top of 400 is past the 389-pixel height of its parent start_box, so it needs a new
    // position as well as visible = true.
    Control& box = DEF(name_box, Kind::panel, &f.start_box, 144, 400, 425, 217, "名前入力");
    box.visible = false;
    DEF(name_heading_l, Kind::label, &box, 8, 16, 410, 14,
        "▼主人公の名前を入力してください（全角５文字以内）")
        .font.color = 0xFFFFFF;
    DEF(name_caption_l, Kind::label, &box, 8, 40, 50, 14, "なまえ：").font.color = 0xFFFFFF;
    Control& name = DEF(name_e, Kind::edit, &box, 60, 36, 120, 20);
    // Keep this in step with the limit of five full-width characters stated in the heading.
    name.max_length = 10;
    // Why a character typed did not go into the name.
    DEF(name_note_l, Kind::label, &box, 8, 62, 281, 14).font.color = 0xFFFF00;
    DEF_AS(default_name_button, "Button65", Kind::button, &box, 188, 36, 110, 22, "NAME DEFAULT");
    DEF_AS(random_name_button, "Button64", Kind::button, &box, 302, 36, 110, 22, "NAME AUTO");
    Control& readout = DEF(state_up, Kind::label, &box, 8, 80, 281, 65);
    readout.font.color = 0xFFFFFF;
    readout.word_wrap = true;
    struct Alloc {
        Named c;
        const char* caption;
    };
    // Placed two to a row in this order. Luck, at i = 5, goes to left 296 + 62 = 358 and top 64 +
    // 2 * 24 = 112. The fifth row ends at 160 + 22 = 182, just above the abort button at 184, so a
    // sixth row would run into it.
    const Alloc buttons[] = {
        {NAMED_AS(raise_max_hp_button, "Button80"), "最大HP"},
        {NAMED_AS(raise_max_mp_button, "Button81"), "最大MP"},
        {NAMED_AS(raise_money_button, "Button71"), "お金"},
        {NAMED_AS(raise_score_button, "Button72"), "点数"},
        {NAMED_AS(raise_defence_button, "Button73"), "防御力"},
        {NAMED_AS(raise_luck_button, "Button74"), "運"},
        {NAMED_AS(raise_sun_button, "Button75"), "太陽"},
        {NAMED_AS(raise_water_button, "Button76"), "水"},
        {NAMED_AS(raise_demon_button, "Button77"), "魔"},
        {NAMED_AS(raise_angel_button, "Button78"), "天使"},
    };
    for (int i = 0; i < 10; ++i)
        define_control(f, buttons[i].c, Kind::button, &box, 296 + (i % 2) * 62, 64 + (i / 2) * 24,
                       60, 22, buttons[i].caption);
    DEF_AS(undo_allocation_button, "Button79", Kind::button, &box, 8, 152, 140, 22,
           "パラメーターを戻す");
    // assign_roles gives Role::confirm to the control registered as "Button63"; keep the two
    // strings equal.
    DEF_AS(confirm_name_button, "Button63", Kind::button, &box, 160, 184, 100, 25, "OK");
    DEF_AS(abort_new_game_button, "Button82", Kind::button, &box, 296, 184, 120, 25,
           "初期化を中断する");
}

void define_open_and_end(MainForm& f) {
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
    DEF_AS(ending_button, "Button44", Kind::button, &end, 560, 320, 136, 25, "エンディング");
    DEF_AS(quit_button, "Button49", Kind::button, &end, 560, 352, 136, 25, "終了");
}

} // namespace

// define_name_box hangs its panel on start_box, so define_start_box comes first.
void define_title_controls(MainForm& f) {
    define_start_box(f);
    define_name_box(f);
    define_open_and_end(f);
}

} // namespace verusora
