/*
 * Applies the items for the pet and for the plant at home. The bond item only shows a line and is
 * kept, and care items are refused while there is no pet. The others change the state and return
 * their text, which spends the item.
 */
#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/sound.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "town/item_use_families.h"

#include <string>

namespace verusora {
namespace {

// Raises one of the pet's numbers and names it with its new value.
std::string care(const GameState& s, int32_t& field, int32_t by, const char* name) {
    // Added before the text is built, so the last line shows the new value: strength 4 raised by 1
    // reads 5.
    add(field, by);
    return s.pet_name + "の【" + name + "】が" + std::to_string(by) + "上がった\r" + name + "：" +
           std::to_string(field);
}

} // namespace

ItemResult use_pet_item(Game& g, const Item& item) {
    GameState& s = g.state;
    if (item.type == item_type::pet_bond) {
        show_message(g, "これはアナタのペットとの絆です");
        return std::nullopt;
    }
    // Only the care types need a pet; the legacy item and the plant food work without one.
    if (item.type >= item_type::pet_care_first && item.type <= item_type::pet_care_last &&
        !has_pet(s)) {
        refuse(g, "ペットがいないので使えません");
        return std::nullopt;
    }
    switch (item.type) {
    case 26:
        return care(s, s.pet_strength, 1, "強さ");
    case 27:
        return care(s, s.pet_wisdom, 1, "賢さ");
    case 28:
        return care(s, s.pet_life, 2, "生命");
    case 29:
        return care(s, s.pet_friendship, 1, "友情");
    case 30:
        show_message(g, "以前のペットの力の一部を継承した");
        raise_attribute(s.attr_love);
        raise_attribute(s.attr_demon);
        add(s.defence, 1);
        return std::string("<愛>が1上がった\r<魔>が1上がった\r【防御】が1上がった");
    default: // 31: the plant at home
        add(s.plant_growth, 1);
        return std::string("おうちの【植物】が喜んだ");
    }
}

} // namespace verusora
