#pragma once
// What the page queued for the game: the player's input, the music's end, a page-menu command.

#include <string>

namespace verusora::web {

enum class PageEventType {
    none = 0,
    down = 1,
    up = 2,
    move = 3,
    key_down = 4,
    key_up = 5,
    edit = 6,
    music_end = 7,
    resize = 8,
    command = 9,
    leave = 10,
    focus = 11, // a field took the page's focus from a click
    wheel = 12, // b: rows, down positive
};

// Modifier bits of a key event.
inline constexpr int key_shift = 1, key_ctrl = 2, key_repeat = 4, key_alt = 8;

struct PageEvent {
    PageEventType type = PageEventType::none;
    int a = 0; // the window (mouse), the field (edit), the piece's serial (music)
    int x = 0, y = 0;
    int button = 0; // 0 left, 2 right
    int mods = 0;
    std::string text; // the key's name, the field's text, the command
};

// The next event, or one of type none.
PageEvent poll_page_event();

} // namespace verusora::web
