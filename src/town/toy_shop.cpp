/*
 * Lists figures according to the hero's stars, previews the picked one and sells it once. The list
 * is a prefix of the figure table, so one row number serves for the list, the table and the owned
 * flags; reordering the table would break all three. Selecting and buying both go through
 * picked_row, and a purchase ends in award, which adds score or a technique.
 */
#include "town/toy_shop.h"

#include "shell/drawing.h"
#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/score.h"
#include "shell/sound.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "town/home_canvas.h"

#include <string>
#include <vector>

namespace verusora {
namespace {

// The picked row, or -1 when none (or one past the catalogue) is picked.
int picked_row(const Game& g) {
    int i = g.form.toy_list.item_index;
    if (i < 0 || i >= static_cast<int>(g.form.toy_list.items.size()) ||
        i >= static_cast<int>(g.tables.figure_table.size()))
        return -1;
    return i;
}

void show_preview(Game& g, int i) {
    MainForm& f = g.form;
    // The first ten previews are 64-pixel cells side by side in one sheet; row 3 is copied from x
    // 192 to 256.
    if (i <= 9) {
        stretch_copy(f.f_bak.picture, {64 * i, 0, 64 * i + 64, 64}, *canvas(f.cg_f),
                     {0, 0, 64, 64});
        return;
    }
    // Rows 10..15 use the boss pictures 13..18, so row 10 loads boss13.bmp; row 16 loads
    // toy16.bmp.
    std::string file =
        i <= 15 ? "boss" + std::to_string(i + 3) + ".bmp" : "toy" + std::to_string(i) + ".bmp";
    if (load_picture(g, f.cg_f, file)) return;
    // A white square replaces the previous preview when the picture does not load.
    fill_rect(*canvas(f.cg_f), {0, 0, 64, 64}, 0xFFFFFF);
}

void award(Game& g, int i) {
    GameState& s = g.state;
    switch (i) {
    case 4:
    case 7:
    case 16:
    case 17:
        add_score(g, 888, "Bonus!");
        break;
    case 8:
        // A hero who already knows this technique gets neither the message nor any score from the
        // figure.
        if (s.technique_level(technique::stargazing) != 0) break;
        s.technique_level(technique::stargazing) = 1;
        show_message(g, "【星を見上げる】の技を修得した！");
        add_score(g, 100, "");
        add_score(g, 1000, "＋100");
        break;
    default:
        add_score(g, i >= 10 && i <= 15 ? 200 : 100, "");
        break;
    }
}

} // namespace

int last_toy_row(int32_t stars) {
    struct Band {
        int32_t from, to;
        int last;
    };
    // The bands join without gaps, so 44 stars list rows 0..7 and 45 list rows 0..9. A negative
    // count or one above 10000 matches none.
    static constexpr Band bands[] = {{0, 44, 7},       {45, 79, 9},      {80, 500, 13},
                                     {501, 999, 14},   {1000, 2000, 15}, {2001, 3000, 16},
                                     {3001, 10000, 17}};
    for (const Band& b : bands)
        if (stars >= b.from && stars <= b.to) return b.last;
    return -1;
}

void open_toy_shop(Game& g) {
    MainForm& f = g.form;
    play_sound(g, sound::click);
    std::vector<std::string> rows;
    // With -1 the loop does not run and the list is empty. Otherwise the figure table must reach
    // at least the returned row.
    for (int i = 0; i <= last_toy_row(g.state.stars); ++i)
        rows.push_back(g.tables.figure_table[i].name);
    f.toy_list.set_items(std::move(rows));
    f.toy_about2.set_caption("");
    f.toy_about.set_caption("");
    f.toy_about3.set_caption("");
    f.toy_box.show();
    f.shop_box.hide();
}

void select_toy(Game& g) {
    int i = picked_row(g);
    if (i < 0) return;
    MainForm& f = g.form;
    const Figure& r = g.tables.figure_table[i];
    f.toy_about2.set_caption(r.name);
    f.toy_about.set_caption(r.description);
    f.toy_about3.set_caption("＞" + std::to_string(r.price) + "円");
    show_preview(g, i);
}

void buy_toy(Game& g) {
    GameState& s = g.state;
    int i = picked_row(g);
    if (i < 0) return refuse(g, "何も選択されていないよ？");
    // These two leave the shelves for good once the hero has 45 stars.
    if ((i == 4 || i == 7) && s.stars >= 45) return refuse(g, "その商品はもう品ギレだよ");
    // Money is tested before ownership, and the flag is set before award runs.
    const Figure& r = g.tables.figure_table[i];
    if (s.money < r.price) return refuse_money(g);
    if (s.figure_owned[i] != 0) return refuse(g, "それはもうもってるよ？");
    sub(s.money, r.price);
    play_sound(g, sound::accepted);
    s.figure_owned[i] = 1;
    show_message(g, "【" + r.name + "】のＳＲフィギュアを購入した");
    award(g, i);
}

void leave_toy_shop(Game& g) {
    play_sound(g, sound::click);
    g.form.toy_box.hide();
    g.form.shop_box.show();
}

} // namespace verusora
