#include "test_platform.h"

#include "battle/bind_battle.h"
#include "progress/status_refresh.h"
#include "shell/shell_handlers.h"

// The battle suite: the battle's handlers on those of the layers below it.
void verusora::test::bind_suite_handlers(Game& g) {
    bind_shell_handlers(g);
    bind_status_refresh(g);
    bind_battle_handlers(g);
}
