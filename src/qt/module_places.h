#pragma once
// Where the game's loadable modules (sound, pad) are looked for, and how one is opened: the
// same places and the same checks for every module.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace verusora {

// Beside the program in BIN; in lib/verusora (lib/games/verusora for a distribution's games
// layout) only when the game is laid out as installed there, so that a library beside a
// portable or built game's folder is never run.
std::vector<std::filesystem::path> module_places(const std::filesystem::path& bin,
                                                 const char* file);

// Opens the first of PLACES that is a whole module of this machine and has its entry points
// (TAKE reads them from the handle and says whether all were there), every symbol bound at
// once so a missing one fails the load rather than the first call. Loaded for good: SDL's
// threads may run until the process ends. "" when one was opened, else why none was.
std::string open_module(const std::vector<std::filesystem::path>& places,
                        const std::function<bool(void* handle)>& take);

} // namespace verusora
