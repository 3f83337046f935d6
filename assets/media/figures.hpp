// The accompaniment figures a piece is arranged from: a rhythm and voicing for the chords, a
// bass line and a drum pattern (or none), one bar long, each with a name a reader knows.
#pragma once

#include "midi_file.hpp"

#include <string>
#include <vector>

namespace media {

struct Chord;

struct Figure {
    std::string name;
    int beats_per_bar;
    // Hits "beat:length:tones" in the bar. Tones: c the whole chord, 0..3 one chord tone
    // counted up from the lowest, b the root under the chord; ^ lifts a hit an octave.
    std::string chords;
    std::string bass;   // hits "beat:length:R|T|F|O" (root, third, fifth, octave); "" none
    std::string drums;  // "kick:0 2 hat:.5 1.5 ..." per drum, in beats; "" none
    bool strum = false; // the chord's tones rolled like a guitar's
};

// The vocabulary, every figure with its own rhythm.
const std::vector<Figure>& figures();
// The figure of that name; throws for a name not in the vocabulary.
const Figure& figure(const std::string& name);

// Where the figure puts its notes: the onsets of its chords, bass and drums within a bar, as
// beat positions tagged with the part ('c', 'b', 'd').
std::vector<std::pair<char, double>> onsets(const Figure& f);

// One bar of the figure at beat `at` over the bar's chords (each holds an equal share).
struct FigureTracks {
    MidiTrack& chords;
    MidiTrack& bass;
    MidiTrack& drums;
};
void play_figure(FigureTracks t, const Figure& f, double at, const std::vector<Chord>& bar,
                 bool first_bar, bool music_box);

} // namespace media
