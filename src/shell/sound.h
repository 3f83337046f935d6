#pragma once
// Sound effects on the mixer's two channels and the one MIDI piece at a time. Missing files
// are silent.

#include "shell/game.h"

#include <string>

namespace verusora {

void play_sound(Game& g, const std::string& name);   // channel 0
void play_sound_2(Game& g, const std::string& name); // channel 1, overlapping channel 0
// "not" stops the music; an empty name does nothing; anything else plays from the start.
void play_music(Game& g, const std::string& name);
void stop_music(Game& g);

// The music switch of the help panel: ON only allows the music box to play; OFF also stops.
void bgm_on_click(Game& g);
void bgm_off_click(Game& g);

} // namespace verusora
