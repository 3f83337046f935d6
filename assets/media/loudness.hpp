// How loud a piece plays: rendered through FluidSynth with the game's General MIDI soundfont,
// at the gain of 0.5 the pieces are judged at, with reverb and chorus as the game plays them
// (the chorus of the synthesiser presets adds up to 15 dB), at 11 kHz: enough for the level,
// and quick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace media {

struct Loudness {
    double rms_db = -200;  // over the sounding part: first to last 10 ms above -50 dBFS
    double peak_db = -200; // the loudest sample
    double seconds = 0;    // until the last voice has died away
};

// Measures every file, on `threads` synthesisers at once (the same count gives the same
// results); throws if the soundfont fails.
std::vector<Loudness> measure(const std::vector<std::vector<uint8_t>>& midi_files,
                              const std::string& soundfont, int threads);

} // namespace media
