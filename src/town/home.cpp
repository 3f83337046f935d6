/*
 * Opens the hero's home and fills it from the game state: figures, paintings, flower, collection
 * rate, titles and memory badges. enter_home drives the path: it swaps the map for the home, shows
 * the figures, loads the flower, and only then counts the collection and writes the captions. The
 * title and flower functions turn numbers into text through tables of ranges. Clicking a figure
 * that can be fought leads from here into the dungeon. The count goes through the item list, so a
 * completed opening also resets that list.
 */
#include "town/home.h"

#include "dungeon/enter_dungeon.h"
#include "shell/drawing.h"
#include "shell/sound.h"
#include "state/ids.h"
#include "town/home_canvas.h"
#include "town/items.h"

#include <span>
#include <vector>

namespace verusora {
namespace {

// A range with both ends included, and the text it yields.
struct Band {
    int32_t from, to;
    const char* text;
};

// Returns the text of the first band that holds v; a value in no band, such as level 49, gives the
// fallback.
std::string band_text(const std::vector<Band>& bands, int32_t v) {
    for (const Band& b : bands)
        if (v >= b.from && v <= b.to) return b.text;
    return "なし";
}

// Only shows pictures and hides none. figure_owned is read as a state, where 1 is owned and 2
// already fought, and the loops differ in which states they accept.
void show_figures(Game& g) {
    MainForm& f = g.form;
    const auto& fig = g.state.figure_owned;
    for (int k = 0; k <= 9; ++k)
        if (fig[k] == 1 || (k == 3 && fig[k] != 0) || (k == 6 && fig[k] == 2))
            f.home_images[k].show();
    for (auto [c, k] : {std::pair{&f.toy16, 16}, {&f.toy17, 17}, {&f.toy99, 99}})
        if (fig[k] == 1) c->show();
    for (int k = 10; k <= 15; ++k)
        if (fig[k] != 0) f.home_images[k].show();
    // A figure already fought wears the defeat picture; figure 6 keeps its own.
    for (int k : {3, 10, 11, 12, 13, 14, 15}) {
        if (fig[k] != 2) continue;
        Control& image = f.home_images[k];
        stretch_copy(f.bak5.picture, {0, 0, 64, 64}, *canvas(image), {0, 0, 64, 64});
    }
    // Paintings are numbered from 20 but stored from 0, so number 26 is paintings[6].
    for (int n = 20; n <= 28; ++n)
        if (fig[n] == 1) f.paintings[n - 20].show();
}

// The flower is the one home picture that is always there to be seen once loaded.
bool load_flower(Game& g) {
    MainForm& f = g.form;
    // The fallback is tried only when the picture for the present growth fails to load.
    if (load_picture(g, f.hana, flower_file(g.state.plant_growth)) ||
        load_picture(g, f.hana, "hana1.bmp")) {
        f.hana.show();
        return true;
    }
    g.platform.error("ファイルを開けません：" + g.cg_path("hana1.bmp").string());
    return false;
}

void show_memories(Game& g, const Collection& c) {
    const GameState& s = g.state;
    MainForm& f = g.form;
    bool attributes = true;
    // Every attribute but the last two, past and betrayal, at its top.
    for (auto a : std::span(attribute_fields).first(10))
        attributes = attributes && s.*a >= attribute_cap;
    if (attributes) f.memories[0].show();
    if (s.play_time >= 999) f.memories[1].show();
    if (c.seen >= c.existing) f.memories[2].show();
    if (s.stars >= 9999) f.memories[3].show();
    if (s.hero_level >= 999) f.memories[4].show();
}

} // namespace

std::string home_level_title(int32_t hero_level) {
    // Level 120 falls in 100 to 149 and earns the second title.
    static const std::vector<Band> bands{
        {50, 99, "【ｷｰﾎﾙﾀﾞｰ】\r　　　　(Lv50達成)"},
        {100, 149, "【名前入り鉛筆】\r　　　　(Lv100達成)"},
        {150, 199, "【くろい立て】\r　　　　(Lv150達成)"},
        {200, 249, "【立派な彰状】\r　　　　(Lv200達成)"},
        {250, 299, "【金トロフィー】\r　　　　(Lv250達成)"},
        {300, 349, "【きみの銅像】\r　　　　(Lv300達成)"},
        {350, 399, "【英雄の言い伝え】\r　　　　(Lv350達成)"},
        {400, 599, "【星の名残..】\r　　　　(Lv400達成)"},
        {700, 998, "【幻となった..】\r　　　　(Lv700達成)"},
        {999, 999, "【さよなら！】\r　　　　(Lv999達成!!)"},
    };
    return band_text(bands, hero_level);
}

std::string home_star_title(int32_t stars) {
    static const std::vector<Band> bands{
        {50, 99, "【探検家】\r　　　　(☆50達成)"},
        {100, 499, "【コレクター】\r　　　　(☆100達成)"},
        {500, 999, "【マニアック】\r　　　　(☆500達成)"},
        {1000, 1999, "【星士】\r　　　　(☆1000達成)"},
        {2000, 2999, "【ｽﾍﾟｼｬﾘｽﾄ】\r　　　　(☆2000達成)"},
        {3000, 3999, "【ミサイリスト】\r　　　　(☆3000達成)"},
        {4000, 4999, "【天帝】\r　　　　(☆4000達成)"},
        {5000, 6999, "【幻の創世として..】\r　　　　(☆5000以上達成)"},
        {7000, 9998, "【過去のこと..】\r　　　　(☆7000以上達成)"},
        {9999, 9999, "【さよなら！】\r　　　　(☆9999達成!!)"},
    };
    return band_text(bands, stars);
}

std::string extra_titles(const GameState& s) {
    // Indexed by title slot, so the order of the names must follow title_slot.
    static const char* const names[] = {"カードマスター", "ソードマスター", "ピアノマスター",
                                        "死神",           "不死身伝説",     "ヂャウマスター",
                                        "エレメンツ"};
    std::string text;
    for (int i = 0; i < title_slot::count; ++i)
        if (s.title_flags[i] == 1) text += std::string("Extra【") + names[i] + "】\r";
    return text;
}

// Growth outside the bands gets the last picture: 12 gives hana3.bmp, 40 gives hana7.bmp.
std::string flower_file(int32_t plant_growth) {
    static const std::vector<Band> bands{{0, 4, "hana1"},   {5, 9, "hana2"},   {10, 14, "hana3"},
                                         {15, 19, "hana4"}, {20, 29, "hana5"}, {30, 39, "hana6"}};
    for (const Band& b : bands)
        if (plant_growth >= b.from && plant_growth <= b.to) return std::string(b.text) + ".bmp";
    return "hana7.bmp";
}

Collection count_collection(Game& g) {
    fill_item_list(g); // also marks every owned item as seen
    const GameState& s = g.state;
    Collection c;
    for (int i = 0; i < item_count; ++i) {
        // The item list sets these flags and does not clear them, so a kind stays counted after
        // the item is gone.
        if (s.item_seen[i] == 1) ++c.seen;
        if (!g.tables.item_table[i].name.empty()) ++c.existing;
    }
    return c;
}

void enter_home(Game& g) {
    MainForm& f = g.form;
    const GameState& s = g.state;
    play_sound(g, sound::click);
    f.map_box.hide();
    f.my_box.show();
    show_figures(g);
    // Without a flower the opening ends here: the home stays visible, but the captions and badges
    // are not updated.
    if (!load_flower(g)) return;
    Collection c = count_collection(g);
    std::string extras = extra_titles(s);
    f.state_my2.set_caption(extras);
    f.state_my2a.set_caption(extras);
    f.state_my.set_caption(
        "アイテム取得\r達成率：" + std::to_string(c.seen) + "/" + std::to_string(c.existing) +
        "\r\r表彰台：" + home_level_title(s.hero_level) + "\r　称号：" + home_star_title(s.stars) +
        "\r\rﾌﾟﾚｰ時間：" + std::to_string(s.play_time) + "ｸﾞｰｸﾞｰ");
    show_memories(g, c);
}

void leave_home(Game& g) {
    play_sound(g, sound::click);
    g.form.my_box.hide();
    g.form.map_box.show();
}

void press_painting(Game& g, int number) {
    // A missing painting keeps the one shown last.
    load_picture(g, g.form.pic_box, "pic" + std::to_string(number) + ".bmp");
    g.form.pic_box.show();
}

void release_painting(Game& g) {
    g.form.pic_box.hide();
}

void click_figure(Game& g, int figure) {
    // Figure 6 is 苺ちゃん's battle; figures 10..15 are the battles 13..18.
    bool fightable = figure == 6 || (figure >= 10 && figure <= 15);
    // A figure already fought has state 2 and fails the test for 1. The fightable check comes
    // first, so other numbers never index figure_owned.
    if (!fightable || g.state.figure_owned[figure] != 1) return;
    enter_dungeon(g, figure == 6 ? 21 : figure + 3);
}

} // namespace verusora
