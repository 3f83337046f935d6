#pragma once
// A picture of the main window as the game draws it, for the scenario driver: the real view,
// on Qt's offscreen platform when no application runs yet.

#include "shell/game.h"

#include <filesystem>

namespace verusora {

// Mirrors the model into a view of the main window and writes it as PNG. False when the file
// cannot be written.
bool save_window_png(Game& g, const std::filesystem::path& file);

} // namespace verusora
