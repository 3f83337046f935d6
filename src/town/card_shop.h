#pragma once
// The card counter: cards (items of type 111) are turned in for 10 yen and a reward fixed by
// the card's number.

#include "shell/game.h"

#include <string>

namespace verusora {

void open_card_shop(Game& g); // card_b
void leave_card_shop(
    Game& g); // leave_card_shop_button, and leave_class_shop_button of the class change

// Turns in the card `item`: the fee check and the Yes/No question, the reward, then the card
// is taken and the result shown (the cards that say so are kept and cost nothing).
void exchange_card(Game& g, int item);

struct CardReward {
    std::string text;  // shown after the card's name
    bool kept = false; // the card stays with the hero and nothing is charged
};
// The reward of card number `number`; r is the draw 1..2 made for every exchange.
CardReward card_reward(Game& g, int32_t number, int32_t r);

} // namespace verusora
