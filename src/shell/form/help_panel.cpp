/*
 * Lays out the help box with its nine topics, a bottom row for text speed, music and buttons, and
 * the ranking box nested inside it. Headings and texts come from parallel arrays, so an entry's
 * index decides both its place and its registered number. Both boxes start hidden, each by its own
 * flag, and the other controls hang from one of the two as parent.
 */
#include "shell/form/help_panel.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"
#include "shell/form/own_texts.h"

#include <string>

namespace verusora {

void define_help_controls(MainForm& f) {
    Control& box = DEF(help_box, Kind::panel, nullptr, 0, 560, 705, 389, "ＡＶＯＵＴ");
    box.visible = false;

    static constexpr const char* headings[9] = {"ｍａｐ移動", "ダンジョンの中", "戦闘",
                                                "属性",       "技の修得",       "カード、剣の交換",
                                                "星のひみつ", "ペット",         "点数とｃｏｍｂｏ"};
    // Same order as the headings: entry i of both arrays lands in the same cell.
    const char* texts[9] = {help_text_map,        help_text_dungeon,    help_text_battle,
                            help_text_attributes, help_text_techniques, help_text_cards_swords,
                            help_text_stars,      help_text_pet,        help_text_score_combo};
    for (int i = 0; i < 9; ++i) {
        // Three columns 232 apart and three rows 104 apart. For i = 5 the heading is at left 8 + 2
        // * 232 = 472, top 16 + 1 * 104 = 120, and its text runs from 136 to 220, just above the
        // next row at 224. The last row's texts end at 324, so taller cells would run into the
        // speed row at 330.
        int left = 8 + (i % 3) * 232, top = 16 + (i / 3) * 104;
        Control& h = DEF_AT(help_heading, i, "help_h", i + 1, Kind::label, &box, left, top, 224, 14,
                            headings[i]);
        h.font.color = 0xFFFF00;
        Control& t = DEF_AT(help_text, i, "help_t", i + 1, Kind::label, &box, left, top + 16, 224,
                            84, texts[i]);
        t.word_wrap = true;
        // Replaces the whole font, so the flag that the window's font sets to true is off here;
        // the headings change only the colour and keep it.
        t.font = {"ＭＳ Ｐゴシック", 12, false, 0xFFFFFF};
    }

    DEF(sp_head_l, Kind::label, &box, 8, 330, 90, 14, "文字スピード").font.color = 0xFFFF00;
    DEF(sp_fast_l, Kind::label, &box, 8, 366, 40, 14, "はやい");
    DEF(sp_slow_l, Kind::label, &box, 168, 366, 40, 14, "おそい");
    // The bar spans 8 to 208, so the "fast" label lies under its left end and the "slow" label
    // under its right end.
    Control& bar = DEF(e_sp_l, Kind::track_bar, &box, 8, 344, 200, 22);
    bar.track_pos = 6;
    DEF(sp_l_l, Kind::label, &box, 104, 330, 104, 14);
    DEF(bgm_head_l, Kind::label, &box, 232, 330, 60, 14, "ＢＧＭ").font.color = 0xFFFF00;
    DEF_AS(bgm_on_button, "BitBtn10", Kind::bitmap_button, &box, 232, 346, 56, 25, "ON");
    DEF_AS(bgm_off_button, "BitBtn5", Kind::bitmap_button, &box, 292, 346, 56, 25, "OFF");
    DEF_AS(ranking_button, "Button47", Kind::button, &box, 464, 346, 120, 25, "ｲﾝﾀｰﾈｯﾄ･ﾗﾝｷﾝｸﾞ");
    DEF_AS(close_help_button, "BitBtn2", Kind::bitmap_button, &box, 592, 346, 100, 25, "とじる");
    DEF(save_path_l, Kind::label, &box, 216, 374, 484, 14).font = {"ＭＳ Ｐゴシック", 12, false,
                                                                   0xC0C0C0};

    // Covers part of the topic grid and of the bottom row, and with 176 + 525 = 701 and 128 + 257
    // = 385 it still fits the 705 x 389 help box.
    Control& rank = DEF(rank_box, Kind::panel, &box, 176, 128, 525, 257);
    rank.visible = false;
    static constexpr const char* rank_headings[5] = {"INFOMATION", "申し込み方法", "備考",
                                                     "期間・賞品", "アドレス"};
    static constexpr const char* rank_texts[3] = {
        ("このソフトが入っているフォルダに「投稿用.txt」というファイルが作成されるので、書きこみや"
         "メールの場合は、それをコピーしてペーストして利用してください★よくわからないという人は、"
         "普通に書きこみしてね。"),
        ("点数、レベル、星の数、精霊名と精霊値、精霊の効果などを、ホームページ掲示板にかメールにて"
         "、"
         "書きこみして下さい。"),
        "ホームページを参照してね☆上位入賞者には、賞品もあるかも！？"};
    const int heading_top[5] = {8, 72, 120, 160, 200};
    for (int i = 0; i < 5; ++i) {
        DEF_AT(rank_heading, i, "rank_h", i + 1, Kind::label, &rank, 80, heading_top[i], 200, 14,
               rank_headings[i])
            .font.color = 0xFFFF00;
    }
    // Each text starts 16 below its heading, but the indexes do not run in step: the third text,
    // at 176, belongs to the fourth heading, at 160. The address fields from 216 down stand under
    // the fifth, at 200.
    const int text_top[3] = {24, 88, 176};
    const int text_height[3] = {44, 28, 20};
    for (int i = 0; i < 3; ++i) {
        Control& t = DEF_AT(rank_text, i, "rank_t", i + 1, Kind::label, &rank, 80, text_top[i], 436,
                            text_height[i], rank_texts[i]);
        t.word_wrap = true;
        t.font = {"ＭＳ Ｐゴシック", 12, false, 0xFFFFFF};
    }
    Control& site = DEF(rank_site_e, Kind::edit, &rank, 80, 216, 300, 18, ranking_site_address);
    site.read_only = true;
    Control& mail = DEF(rank_mail_e, Kind::edit, &rank, 80, 236, 300, 18, ranking_mail_address);
    mail.read_only = true;
    DEF(rank_Cg, Kind::picture, &rank, 8, 8, 64, 64);
    DEF_AS(close_ranking_button, "Button48", Kind::button, &rank, 440, 226, 76, 25, "戻る");
}

} // namespace verusora
