/*
 * Lays out the item list, the inn and the tool shop, each a panel that starts hidden with its
 * children placed by offsets within it. In the two shops an offer is usually a button with a price
 * label to its right. The prices and effects are caption text only; no amount is stored with the
 * control, so a changed caption changes nothing but what the player reads.
 */
#include "shell/form/item_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

#include <string>

namespace verusora {
namespace {

// A price label beside its button, wrapping onto a second line.
Control& price(Control& c) {
    // Returns the control it was given, so the call can be wrapped around a definition and nested
    // inside hidden().
    c.word_wrap = true;
    c.font.color = 0xFFFFFF;
    return c;
}

void define_item_panel(MainForm& f) {
    Control& box = DEF(item_box, Kind::panel, nullptr, 360, 660, 345, 205, "アイテム");
    box.visible = false;
    DEF(item_list, Kind::list_box, &box, 8, 16, 180, 181);
    Control& about = DEF(item_about, Kind::label, &box, 194, 30, 143, 110);
    about.word_wrap = true;
    about.font.color = 0xFFFFFF;
    DEF(item_use, Kind::button, &box, 194, 146, 143, 23, "アイテム使用");
    DEF_AS(close_items_button, "Button17", Kind::button, &box, 194, 174, 143, 23, "Cancel");
    // Asks for goods to put on sale, so it starts hidden even when the list itself is shown. It
    // ends at 28, just above the description at 30.
    Control& mark = DEF(item_mark, Kind::label, &box, 194, 14, 143, 14, "▼お店に出す品を選んでね");
    mark.visible = false;
    mark.font.color = 0xFFFF00;
}

void define_inn(MainForm& f) {
    // The numbers are top, width and height; the left edge is fixed by the helper.
    Control& yado = define_shop_panel(f, NAMED(yado_box), 680, 201, 205, "やどや");
    DEF(yado_l, Kind::label, &yado, 8, 14, 185, 14, "▼泊まる部屋を選んでね").font.color = 0xFFFF00;
    DEF_AS(small_room_button, "Button26", Kind::button, &yado, 8, 32, 72, 23, "小さな部屋");
    // Rows are 29 apart. A label starts 2 above its button and is 28 high, so this one ends at 58
    // and the next starts at 59; a third line of text would not fit. Its name is the button's
    // registered name plus "l", not the name the code uses for the button.
    price(DEF(Button26l, Kind::label, &yado, 84, 30, 113, 28, "10円／Hpを完全回復、Mpは少し"));
    DEF_AS(healing_room_button, "Button29", Kind::button, &yado, 8, 61, 72, 23, "癒しの部屋");
    price(DEF(Button29l, Kind::label, &yado, 84, 59, 113, 28, "50円／Hp・Mpともに完全回復"));
    DEF_AS(suite_button, "Button28", Kind::button, &yado, 8, 90, 72, 23, "スイート");
    price(DEF(Button28l, Kind::label, &yado, 84, 88, 113, 28, "100円／完全回復、寿命回復付"));
    DEF_AS(star_room_button, "Button22", Kind::button, &yado, 8, 119, 72, 23, "スタールーム");
    price(DEF(Button22l, Kind::label, &yado, 84, 117, 113, 28, "900円／いい夢が見れるかも。"));
    // The only room without a price label, and hidden apart from the panel, so opening the inn
    // does not offer it.
    hidden(DEF(yado_b, Kind::button, &yado, 8, 150, 185, 23, "月の部屋"));
    DEF_AS(leave_inn_button, "Button20", Kind::button, &yado, 120, 176, 73, 23, "出る");
}

void define_tool_shop(MainForm& f) {
    Control& dougu = define_shop_panel(f, NAMED(dougu_box), 700, 393, 205, "こびとのどうぐや");
    DEF(dougu_l, Kind::label, &dougu, 8, 14, 377, 14, "▼持てるアイテムは１種類１コ").font.color =
        0xFFFF00;
    DEF_AS(stick_bread_button, "Button32", Kind::button, &dougu, 8, 32, 84, 23, "ｽﾃｨｯｸﾊﾟﾝ");
    price(DEF(Button32l, Kind::label, &dougu, 96, 30, 98, 28, "10円／Hpを20回復させられる"));
    DEF_AS(large_stick_bread_button, "Button35", Kind::button, &dougu, 8, 61, 84, 23,
           "Ｌ・ｽﾃｨｯｸﾊﾟﾝ");
    price(DEF(Button35l, Kind::label, &dougu, 96, 59, 98, 28, "30円／Hpを40回復。"));
    DEF_AS(violet_button, "Button33", Kind::button, &dougu, 8, 90, 84, 23, "スミレ草");
    price(DEF(Button33l, Kind::label, &dougu, 96, 88, 98, 28, "20円／Mpを10回復。"));
    DEF_AS(butter_stick_button, "Button34", Kind::button, &dougu, 8, 119, 84, 23, "ﾊﾞﾀｰｽﾃｨｯｸ");
    price(DEF(Button34l, Kind::label, &dougu, 96, 117, 98, 28, "300円／Hpを100回復。"));
    DEF_AS(eris_stone_button, "Button42", Kind::button, &dougu, 8, 148, 84, 23, "ｴﾘｽﾉ石ﾉｶｹﾗ");
    price(DEF(Button42l, Kind::label, &dougu, 96, 146, 98, 28, "200円／寿命80回復。"));
    DEF(dougu_b4, Kind::button, &dougu, 200, 32, 96, 23, "精霊→逃亡不");
    // The right column starts at 200, clear of the left labels that end at 96 + 98 = 194. These
    // two labels are narrower, 88 instead of 98, and 40 high to leave room for longer text.
    price(DEF(dougu_b4l, Kind::label, &dougu, 300, 28, 88, 40, "9000円／精霊効果を「逃亡不可」"));
    DEF(dougu_b3, Kind::button, &dougu, 200, 74, 96, 23, "精霊→無");
    price(DEF(dougu_b3l, Kind::label, &dougu, 300, 70, 88, 40, "50000円／精霊効果を「なし」に。"));
    // This offer and the next are hidden as button and label separately, so both halves have to be
    // shown together.
    hidden(DEF(dougu_b, Kind::button, &dougu, 200, 116, 96, 23, "ヂャウ・ﾌﾚﾝｽﾞ"));
    hidden(price(
        DEF(dougu_bl, Kind::label, &dougu, 300, 114, 88, 28, "1000円／ペットとの友情をｕｐ")));
    hidden(DEF(dougu_b2, Kind::button, &dougu, 200, 146, 96, 23, "ｸﾛｲﾂ･ｸﾛｽ"));
    hidden(
        price(DEF(dougu_b2l, Kind::label, &dougu, 300, 144, 88, 28, "ｸﾛｲﾂ50匹倒したら上げるよ。")));
    DEF_AS(leave_tool_shop_button, "Button31", Kind::button, &dougu, 312, 176, 73, 23, "出る");
}

} // namespace

void define_item_shop_controls(MainForm& f) {
    define_item_panel(f);
    define_inn(f);
    define_tool_shop(f);
}

} // namespace verusora
