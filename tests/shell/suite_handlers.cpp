#include "test_platform.h"

#include "shell/shell_handlers.h"

// The shell suite: the window's own handlers.
void verusora::test::bind_suite_handlers(Game& g) {
    bind_shell_handlers(g);
}
