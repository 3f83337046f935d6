#include "test_platform.h"

#include "battle/bind_battle.h"
#include "progress/status_refresh.h"
#include "shell/shell_handlers.h"
#include "world/bind_dungeon.h"
#include "world/map_menu.h"

// The world suite: the map, the town menu and the dungeon on the battle and the layers below.
void verusora::test::bind_suite_handlers(Game& g) {
    bind_shell_handlers(g);
    bind_status_refresh(g);
    bind_world_handlers(g);
    bind_dungeon_handlers(g);
    bind_battle_handlers(g);
}
