#pragma once
// The sword counter: swords (items of types 100..110) are released for 100 yen per point of
// their value, with a reward fixed by their type.

#include "shell/game.h"

#include <string>

namespace verusora {

void open_sword_shop(Game& g);  // ken_b
void leave_sword_shop(Game& g); // leave_sword_shop_button

// Releases the sword `item`: the fee check and the Yes/No question, the reward, then the
// sword is taken, the fee charged and the result shown (the master's sword is kept, free).
void release_sword(Game& g, int item);

struct SwordReward {
    std::string text;
    bool kept = false;
};
SwordReward sword_reward(Game& g, int item);

} // namespace verusora
