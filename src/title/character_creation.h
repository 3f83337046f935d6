#pragma once
// The name panel: the hero's name, the five parameter points and the confirmation.

#include "shell/game.h"

#include <string>
#include <string_view>

namespace verusora {

// One parameter point on allocation button k (0..9 in the order 最大HP, 最大MP, お金, 点数,
// 防御力, 運, 太陽, 水, 魔, 天使).
void allocate_point(Game& g, int k);
void undo_allocation(Game& g); // undo_allocation_button
void refresh_readout(Game& g); // readout_timer
void confirm_name(Game& g);    // confirm_name_button
// The characters of a text that the save's code page cannot write (each once, in order):
// they would come back as "?" from the save and the score report.
std::string unwritable_characters(std::string_view utf8);
// name_e's change: such characters are refused as they are typed, and the panel says why.
void name_typed(Game& g);
// The name box's offers: the default name (default_name_button) and a random one
// (random_name_button).
void offer_default_name(Game& g);
void offer_random_name(Game& g);

void bind_character_creation(Game& g);

} // namespace verusora
