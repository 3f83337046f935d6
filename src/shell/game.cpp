/*
 * Builds a game from its platform, folder and random seed.
 */
#include "shell/game.h"

namespace verusora {

Game::Game(Platform& platform, std::filesystem::path game_dir, uint64_t seed)
    : platform(platform), game_dir(std::move(game_dir)), random(seed) {}

} // namespace verusora
