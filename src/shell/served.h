#pragma once
// What the core served of the player's input and of the timers, in the order it ran: the
// raw material of a recording. Dropped input is never told.

#include <string>

namespace verusora {

struct Control;
struct Timer;
struct Window;

enum class Served { click, move, down, up, select, type, slide, tick, close };

struct ServedInput {
    Served what = Served::click;
    const Window* window = nullptr;   // the window the input or the timer belongs to
    const Control* control = nullptr; // null for the window's background, a tick and a close
    const Timer* timer = nullptr;     // tick
    int value = 0;                    // select: the row; slide: the position
    std::string text;                 // type: the text as the player gave it
};

} // namespace verusora
