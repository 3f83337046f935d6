/*
 * Fills, shows and closes the item panel and decides whether the picked item may be used. The open
 * functions lead to rows of owned items' names, and show_list puts these on the form, clears the
 * selection and marks what is owned as seen. The rows hold names alone, so picked_item searches
 * the item table to get from the selected row back to an index. The description and item_use_click
 * both rely on that lookup, and use_item is called only after the shop rules have passed.
 */
#include "town/items.h"

#include "shell/form/modes.h"
#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/sound.h"
#include "state/ids.h"
#include "town/item_use.h"

#include <string>
#include <vector>

namespace verusora {
namespace {

bool is_sword_or_card(int32_t type) {
    return is_sword(type) || is_card(type);
}

// Names of the owned items in [from, to] that pass the test, in index order.
template <class Test>
void add_owned(const Game& g, std::vector<std::string>& rows, int from, int to, Test test) {
    for (int i = from; i <= to; ++i)
        if (g.state.item_owned[i] == 1 && test(g.tables.item_table[i].type))
            rows.push_back(g.tables.item_table[i].name);
}

void mark_seen(GameState& s) {
    for (int i = 0; i < item_count; ++i)
        if (s.item_owned[i] == 1) s.item_seen[i] = 1;
}

void show_list(Game& g, std::vector<std::string> rows) {
    g.form.item_about.set_caption("");
    g.form.item_list.set_items(std::move(rows));
    // No row stays selected, so picked_item returns -1 until the player picks again.
    g.form.item_list.set_item_index(-1);
    mark_seen(g.state);
}

} // namespace

void fill_item_list(Game& g) {
    std::vector<std::string> rows;
    if (sword_shop_open(g.form)) {
        add_owned(g, rows, 0, item_count - 1, is_sword);
    } else if (card_shop_open(g.form)) {
        add_owned(g, rows, 0, item_count - 1, is_card);
    } else {
        // Outside the shops, figures, swords and cards are left out, and the music scores follow
        // the ordinary items, gathered from the whole table rather than the first 256.
        add_owned(g, rows, 0, 255, [](int32_t t) {
            return t != item_type::music_score && t != item_type::figure && !is_sword_or_card(t);
        });
        add_owned(g, rows, 0, item_count - 1,
                  [](int32_t t) { return t == item_type::music_score; });
    }
    show_list(g, std::move(rows));
}

// Returns the table index of the selected row, or -1 without a valid selection. The last item of
// that name wins: a name at 40 and 300 gives 300. A text matching no item gives 0.
int picked_item(const Game& g) {
    const Control& list = g.form.item_list;
    if (list.item_index < 0 || list.item_index >= static_cast<int>(list.items.size())) return -1;
    const std::string& text = list.items[list.item_index];
    int found = 0;
    for (int i = 0; i < item_count; ++i)
        if (g.tables.item_table[i].name == text) found = i;
    return found;
}

void show_picked_item(Game& g) {
    int index = picked_item(g);
    if (index < 0) return;
    const Item& item = g.tables.item_table[index];
    Control& about = g.form.item_about;
    about.set_caption(item.description);
    if (is_sword(item.type)) {
        g.form.ken_l.set_caption(item.name);
        // A sword of value 30 shows a fee of 3000; the product is taken in 64 bits.
        g.form.ken_l2.set_caption("解放料金 " + std::to_string(int64_t{item.value} * 100) + "円");
    } else {
        g.form.ken_l.set_caption("");
        g.form.ken_l2.set_caption("解放料金 0円");
    }
    if (is_card(item.type)) {
        g.form.card_l.set_caption(item.name);
        g.form.card_l2.set_caption("交換料金 10円");
        about.set_caption("クロニクルカード number " + std::to_string(index));
    } else {
        g.form.card_l.set_caption("");
        g.form.card_l2.set_caption("交換料金 0円");
    }
    // The item at index 35 is shown as figure 1.
    if (item.type == item_type::figure)
        about.set_caption("フィギュア - " + std::to_string(index - 34) + "\r神様【" + item.name +
                          "】\r\r（全10体）");
}

void open_item_panel(Game& g) {
    play_sound(g, sound::click);
    g.form.item_box.show();
    fill_item_list(g);
    // In a shop the button keeps the caption it already has.
    if (!sword_shop_open(g.form) && !card_shop_open(g.form))
        g.form.item_use.set_caption("アイテム使用");
}

void open_cards_swords(Game& g) {
    play_sound(g, sound::click);
    g.form.item_box.show();
    g.form.item_use.set_caption("アイテム使用");
    std::vector<std::string> rows;
    add_owned(g, rows, 0, item_count - 1, is_sword_or_card);
    show_list(g, std::move(rows));
}

void open_rare_items(Game& g) {
    play_sound(g, sound::click);
    g.form.item_box.show();
    g.form.item_use.set_caption("アイテム使用");
    std::vector<std::string> rows;
    add_owned(g, rows, 256, item_count - 1, [](int32_t t) {
        return t != item_type::figure && t != item_type::music_score && !is_sword_or_card(t);
    });
    add_owned(g, rows, 0, 255, [](int32_t t) { return t == item_type::figure; });
    show_list(g, std::move(rows));
}

void close_item_panel(Game& g) {
    MainForm& f = g.form;
    play_sound(g, sound::click);
    // Asked before the boxes are hidden, so the tests see the panel as it was at the click.
    if (card_shop_open(f) || sword_shop_open(f)) f.shop_box.show();
    f.card_box.hide();
    f.ken_box.hide();
    f.item_box.hide();
    f.moji_l.set_font_color(message_plain);
}

void item_use_click(Game& g) {
    MainForm& f = g.form;
    f.moji_l.set_font_color(message_plain);
    int index = picked_item(g);
    if (index < 0 || g.tables.item_table[index].name.empty())
        return refuse(g, "アイテムが選択されていません");
    int32_t type = g.tables.item_table[index].type;
    bool in_card_shop = card_shop_open(f), in_sword_shop = sword_shop_open(f);
    // From here on cards pass only in the card shop and swords only in the sword shop, while other
    // items pass only outside both.
    if (is_card(type) && !in_card_shop)
        return refuse(g, "【カード】は【カードショップ】へ持っていこう。");
    if (!is_card(type) && in_card_shop) return refuse(g, "それは【カード】じゃないよ。");
    if (is_sword(type) && !in_sword_shop)
        return refuse(g,
                      "【剣タイプ】のアイテムは【ソードショップ】に持っていかないと使えません。");
    if (!is_sword(type) && in_sword_shop)
        return refuse(g, "それは【剣タイプ】のアイテムじゃないよ。");
    use_item(g, index);
}

void show_message_at_once(Game& g, const std::string& text) {
    // The delay is a shared setting, so it is saved, set to 0 for this one text and put back
    // afterwards.
    int32_t delay = g.state.message_delay_ms;
    g.state.message_delay_ms = 0;
    show_message(g, text);
    g.state.message_delay_ms = delay;
}

} // namespace verusora
