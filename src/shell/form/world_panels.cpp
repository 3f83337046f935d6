/*
 * Builds the three menus for moving about: the map, the special dungeons and the shop list. The
 * first two are filled by grid, the third button by button. All three panels start hidden, and so
 * do most of their entries, which leaves the opening of places to other code.
 */
#include "shell/form/world_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

namespace verusora {
namespace {

// Buttons of a menu panel in two columns of five, in reading order.
void grid(Window& w, Control& panel, std::initializer_list<Named> buttons,
          std::initializer_list<const char*> captions) {
    // Captions are paired with buttons by position and not counted, so both lists must be equally
    // long. For i = 7 the button goes to left 6 + 90 = 96 and top 16 + 2 * 27 = 70. An eleventh
    // button would start at 186, and these panels are 189 wide.
    int i = 0;
    auto caption = captions.begin();
    for (const Named& c : buttons) {
        define_control(w, c, Kind::button, &panel, 6 + (i / 5) * 90, 16 + (i % 5) * 27, 87, 25,
                       *caption++);
        ++i;
    }
}

} // namespace

void define_world_controls(MainForm& f) {
    Control& map = DEF(map_box, Kind::panel, nullptr, 360, 52, 189, 153, "MAP");
    map.visible = false;
    grid(f, map,
         {NAMED(map2), NAMED(map3), NAMED(map4), NAMED(map5), NAMED(map6), NAMED(map7), NAMED(map0),
          NAMED(map_spacial), NAMED_AS(shop_menu_button, "Button14"),
          NAMED_AS(home_button, "Button23")},
         {"星くずの丘", "ﾆｮﾛﾆｮﾛ地下室", "コヘビ山", "ボンベイ廃坑", "猫の喫茶店", "あらゆる者の塔",
          "星売り", "＞？？？？", "ショップ", "おうち"});

    // Of this menu only the way back stays visible inside the panel; the map menu keeps map2, the
    // shops and the home.
    Control& sp =
        DEF(spacial_box, Kind::panel, nullptr, 360, 580, 189, 153, "スペシャル・ダンジョン");
    sp.visible = false;
    grid(f, sp,
         {NAMED(map8), NAMED(map21), NAMED(map9), NAMED(map10), NAMED(map11), NAMED(map12),
          NAMED(map19), NAMED(map20), NAMED(map22), NAMED_AS(leave_spacial_button, "Button62")},
         {"滅び地下", "クイズ屋", "言い伝えの詩1", "言い伝えの詩2", "言い伝えの詩3",
          "言い伝えの詩4", "月", "You Make Me", "豪傑達の黄昏", "＞戻る"});

    // Shown by the status refresh as the hero's stars, level and map flags grow.
    for (Control* c :
         {&f.map3, &f.map4, &f.map5, &f.map6, &f.map7, &f.map0, &f.map_spacial, &f.map8, &f.map21,
          &f.map9, &f.map10, &f.map11, &f.map12, &f.map19, &f.map20, &f.map22})
        c->visible = false;

    Control& shop = DEF(shop_box, Kind::panel, nullptr, 552, 0, 153, 213, "しょっぷ");
    shop.visible = false;
    DEF_AS(inn_button, "Button19", Kind::button, &shop, 8, 16, 137, 23, "やどや");
    DEF_AS(tool_shop_button, "Button21", Kind::button, &shop, 8, 40, 137, 23, "道具屋");
    DEF(card_b, Kind::button, &shop, 8, 64, 137, 23, "ｃａｒｄショップ");
    DEF(ken_b, Kind::button, &shop, 8, 88, 137, 23, "ｓｗｏｒｄショップ");
    DEF(toy_b, Kind::button, &shop, 8, 112, 137, 23, "おもちゃ屋");
    DEF(aiko_b, Kind::button, &shop, 8, 136, 137, 23, "精霊屋");
    DEF(wat_b, Kind::button, &shop, 8, 160, 137, 23, "マーラーワット");
    DEF_AS(leave_shop_menu_button, "Button15", Kind::button, &shop, 8, 184, 137, 23, "＞出る");
    // The inn, the tool shop and the way out remain, so the list is usable from the start.
    for (Control* c : {&f.card_b, &f.ken_b, &f.toy_b, &f.aiko_b, &f.wat_b}) c->visible = false;
}

} // namespace verusora
