#pragma once
// The battle fixture with what the enemy and ally turns' tests share: a clean enemy group, the
// forced draws left over, and the messages typed since a mark.

#include "battle_fixture.h"

#include <string>
#include <vector>

namespace verusora::test {

struct Battle2Fixture : BattleFixture {
    Battle2Fixture();

    // Empties the four slots (as an encounter does) and fills slot 1 with a plain enemy.
    EnemySlot& lone_enemy(int32_t hp = 100);
    std::size_t forced_left() { return game->random.forced_left(); }
    std::size_t mark() const { return platform.messages.size(); }
    std::vector<std::string> said_since(std::size_t mark) const;
    // Gives the ten figures the type that lets them act, whatever the data holds.
    void figures_can_act();
};

} // namespace verusora::test
