/*
 * Hands one Game to each subsystem's binder in turn. The status refresh's timer callbacks keep a
 * reference to that Game, so it must stay where it is for as long as they can run.
 */
#include "game/game.h"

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

void bind_game(Game& g) {
    bind_shell_handlers(g);
    bind_status_refresh(g);
    bind_title_handlers(g);
    bind_world_handlers(g);
    bind_dungeon_handlers(g);
    bind_battle_handlers(g);
    bind_shop_handlers(g);
    bind_home_handlers(g);
    bind_item_shop_handlers(g);
}

} // namespace verusora
