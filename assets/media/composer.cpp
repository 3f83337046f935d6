/*
 * Turns chord names and note text into numbers and renders an arrangement to MIDI bytes with a
 * track for each voice. Both parsers read note names through the same helper, and a name they
 * cannot read throws. The renderer walks the bars for the accompaniment figure and the pad, then
 * the melody on a running beat, where the second voice looks up the chord sounding under it.
 * Loudness comes last, on finished notes, and channel volume and velocity follow one law, so a
 * gain split between them adds up in dB.
 */
#include "composer.hpp"

#include "figures.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace media {

namespace {

// Reads a letter and an optional # or b, and leaves i on the first character after them, where the
// callers find the chord quality or the octave. An empty string or a letter outside A to G throws
// from at().
int pitch_class(const std::string& s, size_t& i) {
    static const std::map<char, int> base{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                          {'G', 7}, {'A', 9}, {'B', 11}};
    int pc = base.at(s.at(i++));
    if (i < s.size() && s[i] == '#')
        ++pc, ++i;
    else if (i < s.size() && s[i] == 'b')
        --pc, ++i;
    // Cb comes to -1 and wraps to 11; B# comes to 12 and wraps to 0.
    return (pc + 12) % 12;
}

} // namespace

Chord chord(const std::string& name) {
    size_t i = 0;
    Chord c;
    c.root = pitch_class(name, i);
    // The rest must match a quality exactly: "F#m7" leaves "m7". A b right after the letter has
    // already been taken as a flat.
    const std::string q = name.substr(i);
    if (q == "")
        c.intervals = {0, 4, 7};
    else if (q == "m")
        c.intervals = {0, 3, 7};
    else if (q == "7")
        c.intervals = {0, 4, 7, 10};
    else if (q == "m7")
        c.intervals = {0, 3, 7, 10};
    else if (q == "maj7")
        c.intervals = {0, 4, 7, 11};
    else if (q == "dim")
        c.intervals = {0, 3, 6};
    else if (q == "sus4")
        c.intervals = {0, 5, 7};
    else
        throw std::invalid_argument("unknown chord " + name);
    return c;
}

std::vector<Tone> tones(const std::string& text) {
    std::vector<Tone> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        const size_t colon = tok.find(':');
        const std::string n = tok.substr(0, colon);
        // Without a colon, colon + 1 wraps to 0 and stod gets the whole token, so a bare "E5"
        // throws.
        const double len = std::stod(tok.substr(colon + 1));
        if (n == "r") {
            out.push_back({-1, len});
            continue;
        }
        size_t i = 0;
        const int pc = pitch_class(n, i);
        const int octave = std::stoi(n.substr(i));
        // Octaves count so that C4 is 60; E5 gives 12 * 6 + 4 = 76.
        out.push_back({12 * (octave + 1) + pc, len});
    }
    return out;
}

std::vector<std::vector<Chord>> bars(const std::string& text) {
    std::vector<std::vector<Chord>> out;
    std::istringstream in(text);
    std::string bar;
    while (std::getline(in, bar, '|')) {
        std::istringstream names(bar);
        std::string n;
        std::vector<Chord> cs;
        while (names >> n) cs.push_back(chord(n));
        // Blank bars are dropped, so a leading or trailing "|" adds no time and no bar is left
        // without a chord.
        if (!cs.empty()) out.push_back(cs);
    }
    return out;
}

std::vector<int> voicing(const Chord& c, int centre) {
    std::vector<int> v;
    // The window from centre - 6 up to but not including centre + 6 spans twelve semitones, so
    // each tone has just one place in it. G7 around 58 gives 55, 59, 62 and 53, hence the sort:
    // the root need not end up lowest.
    for (int iv : c.intervals) {
        int p = c.root + iv;
        while (p < centre - 6) p += 12;
        while (p >= centre + 6) p -= 12;
        v.push_back(p);
    }
    std::sort(v.begin(), v.end());
    return v;
}

double seconds(const Arrangement& a) {
    // The bars alone set the length, not the melody: 24 bars of 4 beats at 120 bpm last 48
    // seconds.
    return double(a.bars.size()) * a.beats_per_bar * 60.0 / a.bpm;
}

namespace {

uint32_t ticks(double beats) {
    return static_cast<uint32_t>(std::lround(beats * ticks_per_beat));
}

// Channel volume that moves a channel's loudness by `db` (volume acts on amplitude as its
// square, 40 dB per decade).
int scaled_volume(int volume, double db) {
    return std::clamp(int(std::lround(volume * std::pow(10.0, db / 40.0))), 1, 127);
}

// Raises every note's velocity by `db` on the same law, up to the ceiling.
void scale_velocities(MidiTrack& t, double db) {
    // Only note-ons with a velocity above 0 are scaled, since a note-on with velocity 0 means note
    // off and must stay 0.
    const double factor = std::pow(10.0, db / 40.0);
    for (MidiEvent& e : t.events)
        if ((e.bytes[0] & 0xf0) == 0x90 && e.bytes[2] > 0)
            e.bytes[2] =
                uint8_t(std::clamp(int(std::lround(e.bytes[2] * factor)), 1, velocity_ceiling));
}

// Must stay the highest volume set in render, because the headroom is measured from it: 92 to 127
// is about 5.6 dB.
constexpr int loudest_volume = 92;

} // namespace

double volume_headroom_db() {
    return 40 * std::log10(127.0 / loudest_volume);
}

std::vector<uint8_t> render(const Arrangement& a) {
    MidiTrack conductor, mel, acc, bass, pad, counter, drums;
    // A correction goes into the channel volumes as far as the loudest one allows, and the rest
    // of a boost into the velocities.
    const double volume_db = std::min(a.gain_db, volume_headroom_db());
    conductor.tempo(0, a.bpm);
    conductor.meter(0, a.beats_per_bar);
    struct Setup {
        MidiTrack& t;
        int ch, prog, vol, pan;
    };
    // Voices switched off with -1 are set up with program 0 all the same; their tracks are left
    // out at the end.
    for (const Setup& s : {Setup{mel, 0, a.melody_program, loudest_volume, 64},
                           Setup{acc, 1, a.accomp_program, 74, 44},
                           Setup{bass, 2, std::max(0, a.bass_program), 80, 64},
                           Setup{pad, 3, std::max(0, a.pad_program), 60, 84},
                           Setup{counter, 4, std::max(0, a.counter_program), 64, 90}}) {
        s.t.program(0, s.ch, s.prog);
        // Controllers 7, 10 and 91 are volume, pan and reverb send.
        s.t.control(0, s.ch, 7, scaled_volume(s.vol, volume_db));
        s.t.control(0, s.ch, 10, s.pan);
        s.t.control(0, s.ch, 91, 48);
    }
    // Channel 9, counted from 0, is General MIDI percussion and needs no program here.
    drums.control(0, 9, 7, scaled_volume(80, volume_db));

    const int bpb = a.beats_per_bar;
    const Figure& fa = figure(a.figure_a);
    const Figure& fb = figure(a.figure_b);
    if (fa.beats_per_bar != bpb || fb.beats_per_bar != bpb)
        throw std::invalid_argument("a figure out of the piece's metre");
    MidiTrack no_bass;
    for (size_t i = 0; i < a.bars.size(); ++i) {
        const double at = double(i) * bpb;
        const auto& cs = a.bars[i];
        // Bars beyond the form keep its last letter: with "ABA" and sections of 8, bar 30 gives
        // min(2, 3) = 2. The form must not be empty, nor section_bars 0.
        const size_t section = std::min(a.form.size() - 1, i / a.section_bars);
        const Figure& f = a.form[section] == 'B' ? fb : fa;
        play_figure({acc, a.bass_program >= 0 ? bass : no_bass, drums}, f, at, cs, i == 0,
                    a.music_box);
        const double part = double(bpb) / cs.size();
        if (a.pad_program >= 0)
            for (size_t k = 0; k < cs.size(); ++k)
                for (int p : voicing(cs[k], 58))
                    pad.note(ticks(at + k * part), ticks(part), 3, p, 48);
    }
    double beat = 0;
    for (size_t i = 0; i < a.melody.size(); ++i) {
        const Tone& t = a.melody[i];
        if (t.pitch >= 0) {
            const bool strong = std::fmod(beat, bpb) < 0.01;
            // From a base of 96, a downbeat gets 104, other whole beats 96 and notes off the beat
            // 88.
            const int vel = std::min(velocity_ceiling, a.melody_velocity + (strong ? 8 : 0) -
                                                           (std::fmod(beat, 1.0) > 0.01 ? 8 : 0));
            mel.note(ticks(beat), ticks(t.beats * 0.92), 0, t.pitch, vel);
            if (a.counter_program >= 0 && t.beats >= 1) {
                // The second voice sings a consonant tone of the bar's chord under the melody.
                const size_t bar = std::min(a.bars.size() - 1, size_t(beat / bpb));
                const auto& cs = a.bars[bar];
                const Chord& c = cs[std::min(
                    cs.size() - 1, size_t(std::fmod(beat, bpb) / (double(bpb) / cs.size())))];
                // Starts three semitones under the melody and moves only to a chord tone closer to
                // five under. For E5 (76) over C the voicing is 64, 67, 72, and 72 wins, one away
                // from 71.
                int best = t.pitch - 3;
                for (int p : voicing(c, t.pitch - 6))
                    if (p < t.pitch - 2 &&
                        std::abs(p - (t.pitch - 5)) < std::abs(best - (t.pitch - 5)))
                        best = p;
                counter.note(ticks(beat), ticks(t.beats * 0.95), 4, best, vel - 24);
            }
        }
        beat += t.beats;
    }
    for (MidiTrack* t : {&mel, &acc, &bass, &pad, &counter, &drums})
        scale_velocities(*t, a.gain_db - volume_db);
    // The vector copies the tracks, so the velocities have to be scaled before this.
    std::vector<MidiTrack> tracks{conductor, mel, acc};
    if (a.bass_program >= 0 && (!fa.bass.empty() || !fb.bass.empty())) tracks.push_back(bass);
    if (a.pad_program >= 0) tracks.push_back(pad);
    if (a.counter_program >= 0) tracks.push_back(counter);
    if (!fa.drums.empty() || !fb.drums.empty()) tracks.push_back(drums);
    return midi_bytes(tracks, ticks(double(a.bars.size()) * bpb));
}

} // namespace media
