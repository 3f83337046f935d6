#include "test_platform.h"

#include "progress/status_refresh.h"
#include "shell/shell_handlers.h"
#include "town/bind_home.h"
#include "town/bind_item_shop.h"
#include "town/bind_shops.h"

// The town suite: the shops, the home and the items on the layers below them.
void verusora::test::bind_suite_handlers(Game& g) {
    bind_shell_handlers(g);
    bind_status_refresh(g);
    bind_shop_handlers(g);
    bind_home_handlers(g);
    bind_item_shop_handlers(g);
}
