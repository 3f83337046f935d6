// Little pieces of music: chords, a melody and an arrangement (an accompaniment figure per
// section, a pad and a second voice) rendered to General MIDI.
#pragma once

#include "midi_file.hpp"

#include <string>
#include <vector>

namespace media {

struct Chord {
    int root = 0;               // pitch class, 0 = C
    std::vector<int> intervals; // semitones above the root
};

// "C", "Am", "F#m", "Bb", "G7", "Dm7", "Fmaj7", "Bdim", "Dsus4".
Chord chord(const std::string& name);

struct Tone {
    int pitch; // MIDI note, or -1 for a rest
    double beats;
};

// The chord's tones voiced near `centre` (within six semitones either side), lowest first,
// so that chords in a row move smoothly.
std::vector<int> voicing(const Chord& c, int centre);

// "E5:1 D5:.5 r:1 C#6:2": note names with octave and a length in beats.
std::vector<Tone> tones(const std::string& text);

struct Arrangement {
    int bpm = 120;
    int beats_per_bar = 4;
    std::vector<std::vector<Chord>> bars; // one or two chords per bar
    std::vector<Tone> melody;
    int melody_program = 0;
    int melody_velocity = 96;
    int accomp_program = 0;
    int bass_program = 32;    // -1: no bass
    int pad_program = -1;     // -1: no pad
    int counter_program = -1; // a second voice a sixth under the melody, -1: none
    // Sections of eight bars: B plays figure_b, every other letter figure_a (figures.hpp).
    std::string form = "ABA";
    size_t section_bars = 8;
    std::string figure_a, figure_b;
    bool music_box = false; // the figure sounds an octave up
    double gain_db = 0;     // loudness correction, spread over the channel volumes
};

// The most a note's velocity may be, so that evening the loudness never drives a voice into
// its loudest layer.
constexpr int velocity_ceiling = 116;

// Several bars written as chord names separated by "|", two chords in a bar by a blank.
std::vector<std::vector<Chord>> bars(const std::string& text);

std::vector<uint8_t> render(const Arrangement& a);

// How far a correction can raise a piece through its channel volumes alone; the rest of a
// boost goes into the velocities.
double volume_headroom_db();
double seconds(const Arrangement& a);

enum class Style { march, waltz, ballad, chiptune, bossa, lullaby, village, space, tango };
enum class Mode { major, minor, dorian };

// A piece composed from a seed in the given style and mode: key, progressions, a motif and its
// variations, tempo and instruments.
// The figures must fit the style's metre.
Arrangement compose(uint32_t seed, Style style, Mode mode, const std::string& figure_a,
                    const std::string& figure_b);

} // namespace media
