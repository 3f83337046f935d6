#include "test_platform.h"

#include "game/game.h"

// The driver suite plays the whole game.
void verusora::test::bind_suite_handlers(Game& g) {
    bind_game(g);
}
