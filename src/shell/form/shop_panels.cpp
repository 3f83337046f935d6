/*
 * Builds the panels of six sellers and fills the ShopControls members of MainForm with their
 * buttons, labels and inputs. define_shop_controls runs the builders; card and sword share
 * define_counter, while the spirit, class and star panels are laid out by loops over tables. Each
 * builder makes its panel first, because the children take its address as their parent and their
 * positions count from its corner. Prices and requirements are plain label text here: nothing in
 * this code charges a fee or checks a level. The quoted names such as "Button30" are the keys by
 * which assign_roles finds the leave buttons and the quiz's answer button; a changed name is
 * skipped there without an error and the button stays without its role.
 */
#include "shell/form/shop_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

#include <string>

namespace verusora {
namespace {

// Colours are written 0xRRGGBB, so full red and green without blue make yellow.
constexpr uint32_t white = 0xFFFFFF;
constexpr uint32_t yellow = 0xFFFF00;

// Returns the control it was given, as wrapped does, so a call can enclose a definition and the
// result can still be kept or changed further.
Control& heading(Control& c) {
    c.font.color = yellow;
    return c;
}

// A white label that wraps onto further lines.
Control& wrapped(Control& c) {
    c.word_wrap = true;
    c.font.color = white;
    return c;
}

// The name of the picked article in a larger type, its fee below, the way out at the bottom.
void define_counter(MainForm& f, Control& box, Named name, Named fee, Named out) {
    // The 185-wide labels leave 8 pixels on either side of a 201-wide panel. The three Named
    // arguments may be moved from because each is used once.
    wrapped(define_control(f, std::move(name), Kind::label, &box, 8, 40, 185, 44)).font.size_px =
        16;
    wrapped(define_control(f, std::move(fee), Kind::label, &box, 8, 100, 185, 16));
    define_control(f, std::move(out), Kind::button, &box, 120, 176, 73, 23, "出る");
}

void define_card_sword(MainForm& f) {
    Control& card = define_shop_panel(f, NAMED(card_box), 720, 201, 205, "CARD SHOP");
    define_counter(f, card, NAMED(card_l), NAMED(card_l2),
                   NAMED_AS(leave_card_shop_button, "Button30"));
    Control& ken = define_shop_panel(f, NAMED(ken_box), 740, 201, 205, "SWORD SHOP");
    define_counter(f, ken, NAMED(ken_l), NAMED(ken_l2),
                   NAMED_AS(leave_sword_shop_button, "Button18"));
}

// Two columns of five spirits, cheapest first; only the first is there from the start.
void define_spirit_shop(MainForm& f) {
    // Entry 0 is blank so that k runs from 1 to 10 like the registered names aiko_b1 to aiko_b10.
    // names and prices are read with the same k, so an entry added to or moved in one must be
    // matched in the other.
    static const char* const names[] = {"",         "広東",       "ＭＡＮＡ",   "Hip-Hop",
                                        "少年天使", "半熟天使",   "ｺﾞｰﾙﾄﾞｶｰﾄﾞ", "ディオール",
                                        "不動明王", "バジリスク", "PARANOIA!"};
    static const char* const prices[] = {"",
                                         "500円／（弱）　経験値up",
                                         "1000円／(弱）　精霊up",
                                         "500円／（中）　ステータス無効",
                                         "1500円／（中）Ｈｐ回復",
                                         "1500円／（中）Ｍｐ回復",
                                         "2000円／（強）　お金、大down",
                                         "3000円／（強）　攻撃不可",
                                         "5000円／（特強）Ｈｐが１／１０",
                                         "8000円／（極強）石化",
                                         "？"};
    Control& aiko = define_shop_panel(f, NAMED(aiko_box), 760, 393, 205, "精霊屋");
    for (int k = 1; k <= 10; ++k) {
        // Fills the left column downwards, then the right one. For k = 7, 6 / 5 = 1 gives left 8 +
        // 188 = 196 and 6 % 5 = 1 gives top 16 + 30 = 46; its price label then starts at 284, 44.
        int left = 8 + ((k - 1) / 5) * 188, top = 16 + ((k - 1) % 5) * 30;
        Control& b =
            DEF_AT(aiko_buttons, k, "aiko_b", k, Kind::button, &aiko, left, top, 84, 23, names[k]);
        Control& l =
            wrapped(define_control(f, element(f.aiko_labels[k], "aiko_b", k, "l"), Kind::label,
                                   &aiko, left + 88, top - 2, 96, 28, prices[k]));
        // Button and price are separate controls, so they have to be hidden, and later shown, as a
        // pair.
        if (k > 1) hidden(b), hidden(l);
    }
    DEF_AS(leave_spirit_shop_button, "Button85", Kind::button, &aiko, 312, 176, 73, 23, "出る");
}

void define_quiz_shop(MainForm& f) {
    Control& quiz = define_shop_panel(f, NAMED(quiz_box), 780, 393, 205, "クイズ屋");
    heading(DEF(quiz_head_l, Kind::label, &quiz, 8, 14, 377, 14,
                "▼クイズにこたえてね。答えは全て全角で入力してね。"));
    // The list fills the left side; the question's text, the answer field and the buttons share
    // the column that starts at 136.
    DEF(quiz_list, Kind::list_box, &quiz, 8, 32, 120, 165);
    wrapped(DEF(quiz_about, Kind::label, &quiz, 136, 32, 249, 100));
    DEF(quiz_ans, Kind::edit, &quiz, 136, 142, 249, 21);
    DEF_AS(answer_quiz_button, "Button46", Kind::button, &quiz, 136, 174, 80, 23, "→ＯＫ");
    DEF_AS(leave_quiz_shop_button, "Button45", Kind::button, &quiz, 312, 174, 73, 23, "出る");
}

// The requirement fills the label's first line with full-width blanks, so that the effect
// starts on the next one.
std::string class_label(const std::string& requirement, const std::string& effect) {
    constexpr std::size_t line_bytes = 46; // a line of the label in CP932 bytes
    // Worked example: "ＬＶ１５／星３０必要" has 10 characters, 30 bytes in UTF-8, so 30 / 3 * 2 = 20 bytes
    // in CP932. The loop adds 13 blanks to reach 46. A half-width character in a requirement would
    // upset this count, and a text already 46 bytes or longer gets no blanks.
    std::string text = requirement;
    // Full-width characters are 3 bytes in UTF-8 and 2 in CP932; the requirements are all
    // full-width.
    for (std::size_t bytes = requirement.size() / 3 * 2; bytes < line_bytes; bytes += 2)
        text += "　";
    return text + effect;
}

void define_class_change(MainForm& f) {
    struct Offer {
        const char *name, *requirement, *effect;
    };
    // Entry 0 is a blank filler, so offers[c] belongs to wat_b<c> for c = 1 to 5. The order of the
    // rows therefore decides which button carries which class.
    static const Offer offers[] = {
        {"", "", ""},
        {"ﾐｻｲﾘｽﾄ", "ＬＶ１５／星３０必要", "ＬｖＵｐ時に属性＜魔＞がｕｐ"},
        {"ｱｻｼﾝ", "ＬＶ３０／星５０必要",
         "ＬｖＵｐ時に属性<憎しみ>がｕｐ、唯一【暗黒弓矢狼】が使えるクラス。"},
        {"ﾌｪﾆｯｸｽ", "ＬＶ５０／星７０必要",
         "死んでも精霊・経験値が減少しないが、【ビンタ】や【占星術】が使用不能"},
        {"天界騎士", "ＬＶ１００／星１００必要", "経験値・お金を通常より多めにゲット"},
        {"夢の住人", "ＬＶ２００／星２００必要", "グーグーと仲良くなれる。"},
    };
    Control& wat = define_shop_panel(f, NAMED(wat_box), 820, 549, 205, "MARA-WAT");
    heading(DEF(wat_head_l, Kind::label, &wat, 8, 14, 160, 14, "▼クラスチェンジ"));
    Control& about = wrapped(DEF(wat_about_l, Kind::label, &wat, 8, 32, 160, 92,
                                 "＜？＞クラスによって色々な効果があるよ。クラスレベルは敵と戦う"
                                 "ことで徐々にＵＰしていくよ。ＭＡＸを目指そう。"));
    about.font.size_px = 10;
    DEF(Image17, Kind::picture, &wat, 8, 128, 44, 44);
    wrapped(DEF(wat_fee_l, Kind::label, &wat, 58, 132, 110, 28, "クラスチェンジ料金：１０００円"));
    DEF_AS(leave_class_shop_button, "Button7", Kind::button, &wat, 8, 176, 73, 23, "出る");
    for (int c = 1; c <= 5; ++c) {
        // Rows are 37 apart and the labels 36 high, so neighbours stay one pixel clear of each
        // other. For c = 5 the top is 14 + 4 * 37 = 162 and the label ends at 160 + 36 = 196,
        // inside the panel's 205.
        int top = 14 + (c - 1) * 37;
        DEF_AT(wat_buttons, c, "wat_b", c, Kind::button, &wat, 176, top, 80, 23, offers[c].name);
        Control& l = wrapped(define_control(f, element(f.wat_labels[c], "wat_b", c, "l"),
                                            Kind::label, &wat, 260, top - 2, 281, 36,
                                            class_label(offers[c].requirement, offers[c].effect)));
        l.font.size_px = 10;
    }
}

// Three columns: the stars, the paintings, then the technique, the water and the pet's life.
void define_star_seller(MainForm& f) {
    Control& star = DEF(star_box, Kind::panel, nullptr, 0, 840, 549, 205, "星屋");
    star.visible = false;
    heading(DEF(star_head_l, Kind::label, &star, 8, 14, 360, 14, "▼すきなだけ星を買うといい"));
    struct Good {
        Named button, label;
        const char *caption, *price;
        bool shown;
    };
    const Good goods[] = {
        {NAMED_AS(one_star_button, "Button13"), NAMED(Button13l), "星", "1000円／星１つ", true},
        {NAMED_AS(star_system_button, "Button9"), NAMED(Button9l), "星系",
         "10000円／　　星１０個分", true},
        {NAMED(s_b1), NAMED(s_b1l), "銀河系", "100000円／　　星１００個分", false},
        {NAMED(s_b2), NAMED(s_b2l), "１ｂｏｘ", "1000000円／　星１０００個分", false},
        {NAMED_AS(painting1_button, "Button38"), NAMED(Button38l), "絵画１",
         "100000円／魔女が描かれている", true},
        {NAMED_AS(painting2_button, "Button36"), NAMED(Button36l), "絵画２",
         "50000円／男が描かれている", true},
        {NAMED_AS(painting3_button, "Button37"), NAMED(Button37l), "絵画３",
         "10000円／老人 が描かれている", true},
        {NAMED(exstra1_b), NAMED(exstra1_bl), "？？？？", "50000円／????", true},
        {NAMED_AS(plant_water_button, "Button56"), NAMED(Button56l), "水", "500円／植物用", true},
        {NAMED(jau_b1), NAMED(jau_b1l), "ヂャウ・ライフ", "2000円／ヂャウ用", false},
    };
    // Column of the good at the same index in goods: four, three and three entries. Adding a good
    // means extending this table and the loop's bound of 10 as well.
    const int columns[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
    // Counts the goods already placed in each column. Painting 2, at i = 5, is the second of
    // column 1, so it lands at left 8 + 180 = 188 and top 32 + 34 = 66.
    int row[3] = {};
    for (int i = 0; i < 10; ++i) {
        const Good& good = goods[i];
        int left = 8 + columns[i] * 180, top = 32 + row[columns[i]]++ * 34;
        Control& b =
            define_control(f, good.button, Kind::button, &star, left, top, 84, 23, good.caption);
        Control& l = wrapped(define_control(f, good.label, Kind::label, &star, left + 88, top - 2,
                                            88, 28, good.price));
        // A hidden good has already taken its row, so showing it later moves nothing else.
        if (!good.shown) hidden(b), hidden(l);
    }
    DEF(s_out, Kind::button, &star, 468, 176, 73, 23, "出る");
}

} // namespace

// No builder uses a control made by another one.
void define_shop_controls(MainForm& f) {
    define_card_sword(f);
    define_spirit_shop(f);
    define_quiz_shop(f);
    define_class_change(f);
    define_star_seller(f);
}

} // namespace verusora
