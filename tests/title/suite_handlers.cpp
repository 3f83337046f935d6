#include "test_platform.h"

#include "shell/shell_handlers.h"
#include "title/title_screen.h"

// The title suite: the title, new game, story, opening and ending on the window's handlers.
void verusora::test::bind_suite_handlers(Game& g) {
    bind_shell_handlers(g);
    bind_title_handlers(g);
}
