#include "test_platform.h"

#include "game/game.h"

// The front suite plays the whole game by keys, so it binds every handler.
void verusora::test::bind_suite_handlers(Game& g) {
    bind_game(g);
}
