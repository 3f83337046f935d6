#pragma once
// What every Qt application of the game sets alike: its name, the icon and a fixed widget
// style, so the window looks the same on every desktop.

#include <QString>

#include <filesystem>

namespace verusora {

// `game_dir`, when given, holds the icons/ the window shows.
void set_up_application(const std::filesystem::path& game_dir = {});

// The title of the game's message boxes. It is not Qt's application display name: that one
// would be appended to every window's caption.
QString box_title();

} // namespace verusora
