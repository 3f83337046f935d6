#pragma once
// The item panel: the list of what the hero owns, the picked entry's description and the use
// button's refusals. The card and sword shops share the panel in their own list modes.

#include "shell/game.h"

#include <string>

namespace verusora {

// Rebuilds item_list for the mode the shop panels give (cards, swords or the main list), marks
// every owned item as seen and leaves no entry selected.
void fill_item_list(Game& g);
// The index of the picked entry: the last record whose name is the picked text; -1 when no
// entry is picked.
int picked_item(const Game& g);
// Shows the picked entry's description and the shop labels for it.
void show_picked_item(Game& g);

void open_item_panel(Game& g);   // items_button
void open_cards_swords(Game& g); // cards_swords_button
void open_rare_items(Game& g);   // rare_items_button
void close_item_panel(Game& g);  // close_items_button
void item_use_click(Game& g);    // item_use

// A result message typed without the reading pause (the pause setting is restored).
void show_message_at_once(Game& g, const std::string& text);

// The message line's text colours. Plain text is the line's design teal (white would vanish
// on the white line); results are a dark gold that still reads on white.
inline constexpr uint32_t message_plain = 0x008080;
inline constexpr uint32_t message_result = 0x8A6A00;

} // namespace verusora
