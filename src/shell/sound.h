#pragma once
// Sound effects on the mixer's two channels and the one MIDI piece at a time. Missing files
// are silent.

#include "shell/game.h"

#include <string>

namespace verusora {

// The sound effects, named by what they answer.
namespace sound {
inline constexpr const char* click = "1.wav";      // opening and closing panels, menu choices
inline constexpr const char* accepted = "on1.wav"; // a purchase, an accepted action, a success
inline constexpr const char* refused = "off1.wav"; // no money, already owned, nothing chosen
inline constexpr const char* score = "2.wav";      // every score gain, over the other sounds
inline constexpr const char* walk = "walk.wav";    // entering a dungeon
inline constexpr const char* item = "item.wav";    // using an item
} // namespace sound

void play_sound(Game& g, const std::string& name);   // channel 0
void play_sound_2(Game& g, const std::string& name); // channel 1, overlapping channel 0
// "not" stops the music; an empty name does nothing; anything else plays from the start.
void play_music(Game& g, const std::string& name);
void stop_music(Game& g);

// The music switch of the help panel: ON only allows the music box to play; OFF also stops.
void bgm_on_click(Game& g);
void bgm_off_click(Game& g);

} // namespace verusora
