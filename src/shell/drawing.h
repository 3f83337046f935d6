#pragma once
// Drawing on pictures: loading a BMP, filled rectangles, hollow frames and stretched copies.
// Rectangles are left, top, right, bottom with the right and bottom edges excluded.

#include "shell/game.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace verusora {

struct Rect {
    int left, top, right, bottom;
};

// The largest picture read: far above any of the game's, far below what would exhaust memory.
inline constexpr int max_picture_side = 4096;
inline constexpr std::size_t max_picture_file_bytes = 4 * 4096 * 4096 + 4096;

// Reads a BMP; false when the file is missing, unreadable, not a regular file or larger than
// the limits above (the picture stays as it was).
bool load_bitmap(const std::filesystem::path& file, Picture& out);
// Loads cg/<file> into the picture control; false (and nothing changed) on failure.
bool load_picture(Game& g, Control& c, const std::string& file);

// Loads that read a file's header now, so that a missing or unreadable file fails at once,
// and its pixels when a picture loaded from it is first read, once for all of them.
struct LaterLoads {
    struct File {
        int width = 0, height = 0;
        std::shared_ptr<PendingPixels> pixels; // null: the file failed
    };
    std::map<std::string, File> files;
};
bool load_picture_later(Game& g, Control& c, const std::string& file, LaterLoads& loads);

void fill_rect(Picture& p, Rect r, uint32_t color);
// Copies the source rectangle onto the target rectangle, scaled to fit (nearest pixel).
void stretch_copy(const Picture& src, Rect from, Picture& dst, Rect to);

} // namespace verusora
