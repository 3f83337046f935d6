/*
 * Carries out the use of one item, given its index in the item table. Swords and cards are handed
 * to their shops, and the rest go by type to an effect family, whose result decides whether the
 * item is spent.
 */
#include "town/item_use.h"

#include "shell/sound.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "town/card_shop.h"
#include "town/item_use_families.h"
#include "town/items.h"
#include "town/sword_shop.h"

namespace verusora {
namespace {

ItemResult item_effect(Game& g, const Item& item, int32_t r) {
    switch (item.type) {
    case item_type::figure:
    case item_type::keepsake:
    case item_type::music_score:
    case item_type::quotation:
        return use_reading_item(g, item);
    case item_type::pet_bond:
    case item_type::pet_care_first:
    case item_type::pet_care_first + 1:
    case item_type::pet_care_first + 2:
    case item_type::pet_care_last:
    case item_type::pet_legacy:
    case item_type::plant_food:
        return use_pet_item(g, item);
    case item_type::battle:
        return use_battle_item(g, item);
    case item_type::dungeon:
        return use_dungeon_item(g, item);
    // The hero family takes every type not listed above, including those without an effect.
    default:
        return use_hero_item(g, item, r);
    }
}

} // namespace

void use_item(Game& g, int index) {
    if (index < 0 || index >= item_count) return;
    const Item& item = g.tables.item_table[index];
    // Swords and cards are turned in at their counters, which charge and reward them.
    if (is_sword(item.type)) return release_sword(g, index);
    if (is_card(item.type)) return exchange_card(g, index);
    // Gives 1 to 3, drawn before the dispatch even for types that ignore it.
    int32_t r = g.random(3) + 1;
    play_sound(g, sound::item);
    g.form.moji_l.set_font_color(message_result);
    ItemResult result = item_effect(g, item, r);
    // Tests whether there is a result, not whether its text is empty: an empty string still spends
    // the item.
    if (!result) return;
    g.state.item_owned[index] = 0;
    show_message_at_once(g, *result);
    fill_item_list(g);
}

} // namespace verusora
