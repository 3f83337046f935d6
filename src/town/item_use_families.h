#pragma once
// The effects of the ordinary item types, grouped by family. Each returns the result message
// when the item is spent, or nothing when the use stops (nothing spent, the list kept).

#include "shell/game.h"

#include <cstdint>
#include <optional>
#include <string>

namespace verusora {

using ItemResult = std::optional<std::string>;

// Healing, money and stars, the hero's numbers, attributes and class.
ItemResult use_hero_item(Game& g, const Item& item, int32_t r);
// The pet's keepsakes and care, and the plant at home (types 25..31).
ItemResult use_pet_item(Game& g, const Item& item);
// What is only read or heard: figures, keepsakes, music scores and quotations.
ItemResult use_reading_item(Game& g, const Item& item);
// Items that work only in a battle (32) or while walking a dungeon (35).
ItemResult use_battle_item(Game& g, const Item& item);
ItemResult use_dungeon_item(Game& g, const Item& item);

// The seven quotation texts of the quotation items; empty past the last.
std::string quotation_text(int32_t number);

} // namespace verusora
