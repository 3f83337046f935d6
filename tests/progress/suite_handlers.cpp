#include "test_platform.h"

#include "progress/status_refresh.h"
#include "shell/shell_handlers.h"

// The progress suite: the window's handlers and the status refresh on Timer2.
void verusora::test::bind_suite_handlers(Game& g) {
    bind_shell_handlers(g);
    bind_status_refresh(g);
}
