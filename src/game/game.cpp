#include "shell/game.h"

#include "battle/bind_battle.h"
#include "progress/status_refresh.h"
#include "shell/shell_handlers.h"
#include "title/title_screen.h"
#include "town/bind_home.h"
#include "town/bind_item_shop.h"
#include "town/bind_shops.h"
#include "world/bind_dungeon.h"
#include "world/map_menu.h"

namespace verusora {

Game::Game(Platform& platform, std::filesystem::path game_dir, uint64_t seed)
    : platform(platform), game_dir(std::move(game_dir)), random(seed) {
    bind_shell_handlers(*this);
    bind_status_refresh(*this);
    bind_title_handlers(*this);
    bind_world_handlers(*this);
    bind_dungeon_handlers(*this);
    bind_battle_handlers(*this);
    bind_shop_handlers(*this);
    bind_home_handlers(*this);
    bind_item_shop_handlers(*this);
}

} // namespace verusora
