#pragma once
// The story window: a scripted chapter of scene pictures, portraits, typed pages and music.

#include "shell/game.h"

namespace verusora {

// Reads dat/story<n>.dat and plays it in the story window, the main window hidden. A file that
// cannot be read throws file_error and leaves both windows as they were.
void play_story(Game& g, int n);
void story_step(Game& g); // form2.story_timer, every 50 ms
void story_ok(Game& g);   // ok_bb
void bind_story(Game& g);

} // namespace verusora
