#include "town/item_use.h"

#include "shell/sound.h"
#include "state/numbers.h"
#include "town/card_shop.h"
#include "town/item_use_families.h"
#include "town/items.h"
#include "town/sword_shop.h"

namespace verusora {
namespace {

ItemResult item_effect(Game& g, const Item& item, int32_t r) {
    switch (item.type) {
    case 8:
    case 23:
    case 24:
    case 34:
        return use_reading_item(g, item);
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
        return use_pet_item(g, item);
    case 32:
        return use_battle_item(g, item);
    case 35:
        return use_dungeon_item(g, item);
    default:
        return use_hero_item(g, item, r);
    }
}

} // namespace

void add(int32_t& field, int64_t by) {
    field = sat32(int64_t{field} + by);
}

void use_item(Game& g, int index) {
    if (index < 0 || index >= item_count) return;
    const Item& item = g.tables.item_table[index];
    // Swords and cards are turned in at their counters, which charge and reward them.
    if (item.type >= 100 && item.type <= 110) return release_sword(g, index);
    if (item.type == 111) return exchange_card(g, index);
    int32_t r = g.random(3) + 1;
    play_sound(g, "item.wav");
    g.form.moji_l.set_font_color(message_result);
    ItemResult result = item_effect(g, item, r);
    if (!result) return;
    g.state.item_owned[index] = 0;
    show_message_at_once(g, *result);
    fill_item_list(g);
}

} // namespace verusora
