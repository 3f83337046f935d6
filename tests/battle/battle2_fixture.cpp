/*
 * Builds the clean starting state that the turn tests share.
 */
#include "battle2_fixture.h"

#include "battle/encounters.h"

namespace verusora::test {

Battle2Fixture::Battle2Fixture() {
    s().technique_level(1) = 1;
    f().battle_box.hide();
}

EnemySlot& Battle2Fixture::lone_enemy(int32_t hp) {
    // Must come first, since it would wipe the enemy placed next.
    clear_enemy_slots(s());
    EnemySlot& e = enemy(1, hp);
    s().acting_enemy = 1;
    return e;
}

std::vector<std::string> Battle2Fixture::said_since(std::size_t mark) const {
    // The mark has to come from the same log; clearing messages in between would put it past the
    // end.
    return {platform.messages.begin() + static_cast<std::ptrdiff_t>(mark), platform.messages.end()};
}

void Battle2Fixture::figures_can_act() {
    for (int item = 35; item <= 44; ++item) {
        game->tables.item_table[item].type = 8;
        if (game->tables.item_table[item].name.empty())
            game->tables.item_table[item].name = "フィギュア" + std::to_string(item);
    }
}

} // namespace verusora::test
