/*
 * Builds a game that can fight at once, without running start-up. Tables are read from the built
 * game folder while the game itself works in a scratch folder, so saving does not touch the built
 * files. Tests then fill enemy slots, queue random results and look through the messages the
 * recording platform collected.
 */
#include "battle_fixture.h"

#include "scratch_dir.h"

#include "state/load.h"

#include <algorithm>

namespace verusora::test {

BattleFixture::BattleFixture() {
    dir = new_scratch_dir("verusora-battle-");
    std::filesystem::create_directories(dir / "dat");
    game = std::make_unique<Game>(platform, dir, 7);
    // The platform records a frame on repaint only once it knows the game, so this comes before
    // the handlers are bound.
    platform.game = game.get();
    bind_suite_handlers(*game);
    load_tables(game->tables, std::filesystem::path(GAME_DIR) / "dat");
    GameState& st = game->state;
    st.hero_name = "ミナ";
    st.spirit_name = "ヘビの子";
    st.hero_level = 1;
    st.hero_max_hp = 60;
    st.hero_hp = 60;
    st.hero_max_mp = 5;
    st.hero_mp = 5;
    st.spirit_value = 15;
    st.spirit_effect = 0;
    st.max_lifespan = 150;
    st.lifespan = 120;
    st.max_defence = 999;
    st.message_delay_ms = 250;
    st.technique_level(1) = 1;
    st.dungeon_number = 2;
    st.dungeon_name = "星くずの丘";
    st.dungeon_length = 30;
    st.dungeon_distance = 1;
}

BattleFixture::~BattleFixture() {
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BattleFixture::force(std::initializer_list<int32_t> values) {
    for (int32_t v : values) game->random.force(v);
}

EnemySlot& BattleFixture::enemy(int k, int32_t hp, int32_t level) {
    EnemySlot& e = s().slot(k);
    // Clears whatever an earlier enemy left in the slot. The returned reference is the slot
    // itself, so a test can go on changing it.
    e = EnemySlot{};
    e.name = "テキ" + std::to_string(k);
    e.spirit_name = "風";
    e.level = level;
    e.hp = hp;
    // The maximum is at least 1000, leaving room to heal: 100 hp gets 1000, 5000 hp gets 5000.
    e.max_hp = std::max(hp, 1000);
    e.mp = e.max_mp = 10;
    e.attribute = 11; // no technique cares about it
    e.job = 1;
    e.spirit_value = 20;
    e.status = status_none;
    e.stealable = 1;
    return e;
}

bool BattleFixture::said(const std::string& text) const {
    return count_said(text) > 0;
}

// Counts messages equal to the whole text; a part of a longer message does not match.
std::size_t BattleFixture::count_said(const std::string& text) const {
    return static_cast<std::size_t>(
        std::count(platform.messages.begin(), platform.messages.end(), text));
}

} // namespace verusora::test
