/*
 * Keeps a table of one-bar accompaniment patterns as short text and turns them into MIDI notes.
 * The two parsers, hits and drum_hits, read the text afresh on each call; onsets uses them to list
 * where a pattern strikes, and play_figure uses them to write one bar into the caller's three
 * tracks. Positions stay in beats until ticks converts them, and pitches come from whichever chord
 * holds the beat. Nothing is remembered between bars, so the caller supplies the beat each bar
 * starts at and says which bar is the first.
 */
#include "figures.hpp"

#include "composer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace media {

// Chords stand near middle C, the bass an octave and more below; velocities leave headroom
// under 127 for the loudness evening.
const std::vector<Figure>& figures() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // Each row follows the field order of Figure; a row that stops before the last field is not
    // strummed.
    static const std::vector<Figure> v{
        // Three in a bar.
        {"waltz: bass, chord, chord", 3, "1:.6:c 2:.6:c", "0:.9:R", "kick:0 hat:1 2"},
        {"waltz: bass, chord, broken third beat", 3, "1:.5:c 2:.45:1 2.5:.45:2", "0:.9:R",
         "kick:0 hat:1 2 2.5 triangle:0"},
        {"waltz: rolling eighths over a held bass", 3,
         "0:.5:b .5:.5:0 1:.5:1 1.5:.5:2 2:.5:1 2.5:.5:0", "0:2.8:R", ""},
        {"waltz: bass and fifth, chord on two", 3, "1:1.8:c", "0:.9:R 2:.9:F", "kick:0 rim:2"},
        {"waltz: swaying dotted chords", 3, "0:1.4:c 1.5:1.4:c", "0:1.4:R 1.5:1.4:F",
         "shaker:0 1 2 kick:0"},
        {"minuet: three quarter chords", 3, "0:.8:c 1:.8:c 2:.8:c", "0:2.9:R", ""},
        {"cradle: slow broken chord, no bass", 3, "0:1:b 1:1:1 2:1:2", "", ""},
        {"music box: running eighths up high, no bass", 3,
         "0:.5:0^ .5:.5:1^ 1:.5:2^ 1.5:.5:1^ 2:.5:3^ 2.5:.5:1^", "", ""},
        {"music box: chiming thirds, no bass", 3, "0:.9:02^ 1.5:.4:13^ 2:.9:02^", "", ""},
        {"cradle: held chord over a rocking bass", 3, "0:3:c", "0:.9:R 1:.9:O 2:.9:F", ""},
        {"waltz: bass on one, chord on three", 3, "2:.9:c", "0:1.9:R", "kick:0 triangle:2"},
        // Four in a bar.
        {"march: oom-pah, bass and fifth", 4, "1:.5:c 3:.5:c", "0:.9:R 2:.9:F",
         "kick:0 2 snare:1 3 1.5 3.75"},
        {"polka: chords on every offbeat", 4, ".5:.3:c 1.5:.3:c 2.5:.3:c 3.5:.3:c",
         "0:.5:R 1:.5:F 2:.5:R 3:.5:F", "kick:0 2 snare:1 3"},
        {"march: dotted chords", 4, "0:.7:c .75:.2:c 1:.7:c 1.75:.2:c 2:.9:c 3:.9:c",
         "0:1.9:R 2:1.9:F", "kick:0 snare:1 2 3 3.5 3.75"},
        {"fanfare: triplet chords", 4, "0:.3:c .33:.3:c .67:.3:c 2:.3:c 2.33:.3:c 2.67:.3:c",
         "0:1.9:R 2:1.9:R", "kick:0 2 snare:1 3 2.33 2.67"},
        {"parade: walking bass, snare rolls", 4, "1:.9:c 3:.9:c", "0:.9:R 1:.9:T 2:.9:F 3:.9:O",
         "kick:0 snare:1 2.5 2.75 3 3.5"},
        {"arpeggio: rising eighths", 4,
         "0:.9:b .5:.9:0 1:.9:1 1.5:.9:2 2:.9:b 2.5:.9:0 3:.9:1 "
         "3.5:.9:2",
         "0:3.8:R", ""},
        {"arpeggio: up and down in sixteenths", 4,
         "0:.3:b .25:.3:0 .5:.3:1 .75:.3:2 1:.3:3 1.25:.3:2 1.5:.3:1 1.75:.3:0 2:.3:b 2.25:.3:0 "
         "2.5:.3:1 2.75:.3:2 3:.3:3 3.25:.3:2 3.5:.3:1 3.75:.3:0",
         "0:1.9:R 2:1.9:F", ""},
        {"arpeggio: triplets", 4,
         "0:.4:b .33:.4:0 .67:.4:1 1:.4:2 1.33:.4:1 1.67:.4:0 2:.4:b 2.33:.4:0 2.67:.4:1 3:.4:2 "
         "3.33:.4:1 3.67:.4:0",
         "0:3.8:R", ""},
        {"harp: wide broken chord, held", 4, "0:3.5:b .5:3:0 1:2.5:1 1.5:2:2 2:1.5:3 2.5:1:1^",
         "0:3.8:R", ""},
        {"Alberti bass in eighths", 4,
         "0:.45:b .5:.45:2 1:.45:1 1.5:.45:2 2:.45:b 2.5:.45:2 3:.45:1 3.5:.45:2", "", ""},
        {"Alberti bass in sixteenths", 4,
         "0:.2:b .25:.2:2 .5:.2:1 .75:.2:2 1:.2:b 1.25:.2:2 1.5:.2:1 1.75:.2:2 2:.2:b 2.25:.2:2 "
         "2.5:.2:1 2.75:.2:2 3:.2:b 3.25:.2:2 3.5:.2:1 3.75:.2:2",
         "", ""},
        {"sustained chords, walking bass", 4, "0:3.9:c", "0:.9:R 1:.9:T 2:.9:F 3:.9:O", ""},
        {"sustained chords, bass in halves with a pickup", 4, "0:3.9:c", "0:1.9:R 2:1.4:F 3.5:.4:O",
         "shaker:0 1 2 3"},
        {"drone: held chord over a pedal", 4, "0:4:c", "0:4:R", ""},
        {"drone: held chord, bells on the beat", 4, "0:4:c 0:.9:3^ 1:.9:2^ 2:.9:1^ 3:.9:2^",
         "0:4:R", "triangle:0"},
        {"pulsing chords in eighths", 4,
         "0:.4:c .5:.4:c 1:.4:c 1.5:.4:c 2:.4:c 2.5:.4:c 3:.4:c "
         "3.5:.4:c",
         "0:1.9:R 2:1.9:R", "kick:0 2 hat:.5 1.5 2.5 3.5"},
        {"pop: 3-3-2 chord stabs", 4, "0:.6:c 1.5:.6:c 3:.6:c", "0:.9:R 1.5:.9:R 3:.4:F 3.5:.4:O",
         "kick:0 1.5 snare:1 3 hat:0 .5 1 1.5 2 2.5 3 3.5"},
        {"pop: offbeat skank", 4, ".5:.3:c 1.5:.3:c 2.5:.3:c 3.5:.3:c",
         "0:1.4:R 1.5:.4:R 2:1.4:F 3.5:.4:F", "kick:0 2.5 clap:1 3 hat:.5 1.5 2.5 3.5"},
        {"pop: anticipated chords", 4, "0:1.4:c 1.5:2:c 3.5:.5:c",
         "0:.4:R .5:.4:R 1.5:.9:R 3.5:.4:F", "kick:0 .5 2 snare:1 3 hat:0 1 2 3"},
        {"chip: octave bass, arpeggio in sixteenths", 4,
         "0:.2:0 .25:.2:1 .5:.2:2 .75:.2:1^ 1:.2:0 1.25:.2:1 1.5:.2:2 1.75:.2:1^ 2:.2:0 2.25:.2:1 "
         "2.5:.2:2 2.75:.2:1^ 3:.2:0 3.25:.2:1 3.5:.2:2 3.75:.2:1^",
         "0:.3:R .5:.3:O 1:.3:R 1.5:.3:O 2:.3:R 2.5:.3:O 3:.3:R 3.5:.3:O", "kick:0 2 snare:1 3"},
        {"chip: offbeat sixteenth stabs", 4,
         ".25:.2:c .75:.2:c 1.75:.2:c 2.25:.2:c 2.75:.2:c "
         "3.75:.2:c",
         "0:.4:R 1:.4:R 2:.4:R 3:.4:O", "kick:0 1 2 3 hat:.5 1.5 2.5 3.5"},
        {"chorale: four parts in half notes", 4, "0:1.9:c 2:1.9:c", "0:1.9:R 2:1.9:R", ""},
        {"chorale: four parts in quarters", 4, "0:.9:c 1:.9:c 2:.9:c 3:.9:c",
         "0:.9:R 1:.9:T 2:.9:F 3:.9:R", ""},
        {"bossa: syncopated comping", 4, "0:.4:c 1.5:.4:c 2.5:.4:c 3.5:.4:c",
         "0:1.4:R 1.5:.4:F 2:1.4:F 3.5:.4:R", "rim:0 1.5 3 kick:0 2 hat:1 3"},
        {"bossa: brushed chords on the offbeats", 4, ".5:.9:c 2:.4:c 3:.9:c",
         "0:1.4:R 1.5:.4:F 2:1.9:F", "shaker:0 .5 1 1.5 2 2.5 3 3.5 rim:1.5"},
        {"samba: strummed sixteenth accents", 4,
         "0:.2:c .75:.2:c 1.5:.2:c 2:.2:c 2.75:.2:c 3.5:.2:c", "0:.9:R 1:.9:F 2:.9:R 3:.9:F",
         "kick:0 1 2 3 shaker:.25 .75 1.25 1.75 2.25 2.75 3.25 3.75"},
        {"tango: habanera bass, staccato chords", 4, "0:.3:c 1:.3:c 2:.3:c 3:.3:c",
         "0:.7:R .75:.2:F 1:.9:F 2:.7:R 2.75:.2:F 3:.9:F", "kick:0 2 woodblock:.75 2.75"},
        {"tango: marcato with a drag", 4, "0:.4:c 1:.4:c 2:.4:c 3:.2:c 3.5:.4:c",
         "0:.4:R 1:.4:R 2:.4:F 3:.4:F 3.5:.4:R", "kick:0 1 2 3 rim:3.5"},
        {"guitar: down strokes on one, two-and, three-and", 4, "0:.9:c 1.5:.9:c 2.5:1.4:c",
         "0:1.4:R 2:1.9:F", "", true},
        {"folk: boom-chick with a turn", 4, "1:.4:c 3:.4:c 3.5:.4:c", "0:.9:R 2:.9:F 2.5:.4:T",
         "kick:0 2 rim:1 3", true},
        {"shuffle: swung chords", 4, ".67:.3:c 1.67:.3:c 2.67:.3:c 3.67:.3:c",
         "0:.6:R 1:.6:F 2:.6:R 3:.6:F", "hat:0 .67 1 1.67 2 2.67 3 3.67 kick:0 2 snare:1 3", true},
    };
    return v;
}

// Compares whole names exactly, one row after another, and returns a reference into the static
// table. If two rows shared a name, the earlier one would be found.
const Figure& figure(const std::string& name) {
    for (const Figure& f : figures())
        if (f.name == name) return f;
    throw std::invalid_argument("no figure called " + name);
}

namespace {

// One parsed entry of a chords or bass string. The part after the second colon stays as text,
// because chords and bass read it by different rules in play_figure.
struct Hit {
    double beat, length;
    std::string what;
};

std::vector<Hit> hits(const std::string& text) {
    std::vector<Hit> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        // With no colon at all, a + 1 wraps round to 0 and the second search finds nothing either,
        // so the check below still catches the token.
        const size_t a = tok.find(':'), b = tok.find(':', a + 1);
        if (a == std::string::npos || b == std::string::npos)
            throw std::invalid_argument("bad hit " + tok);
        out.push_back({std::stod(tok.substr(0, a)), std::stod(tok.substr(a + 1, b - a - 1)),
                       tok.substr(b + 1)});
    }
    return out;
}

struct DrumHit {
    int note, velocity;
    double beat;
};

// A drum name holds until the next one: "kick:0 2 snare:1 3" gives kicks at 0 and 2, then snares
// at 1 and 3.
std::vector<DrumHit> drum_hits(const std::string& text) {
    // Each drum's percussion note number and its velocity before shaped adjusts it.
    static const std::map<std::string, std::pair<int, int>> kit{
        {"kick", {36, 84}},     {"snare", {38, 70}}, {"hat", {42, 50}},
        {"rim", {37, 62}},      {"clap", {39, 76}},  {"shaker", {70, 46}},
        {"triangle", {81, 46}}, {"crash", {49, 64}}, {"woodblock", {76, 60}}};
    std::vector<DrumHit> out;
    std::istringstream in(text);
    std::string tok;
    // Note 0 means that no drum has been named yet, so no kit entry may use it.
    std::pair<int, int> drum{0, 0};
    while (in >> tok) {
        if (const size_t c = tok.find(':'); c != std::string::npos) {
            // A name missing from the kit makes at() throw std::out_of_range.
            drum = kit.at(tok.substr(0, c));
            tok = tok.substr(c + 1);
        }
        if (drum.first == 0) throw std::invalid_argument("drum hit before a drum: " + text);
        out.push_back({drum.first, drum.second, std::stod(tok)});
    }
    return out;
}

// Rounds to the nearest tick, so .33 of a beat (158.4) becomes 158 and .67 (321.6) becomes 322.
// The result is unsigned, so beats must not be negative.
uint32_t ticks(double beats) {
    return static_cast<uint32_t>(std::lround(beats * ticks_per_beat));
}

// Gives the one pitch of that class within low..low + 11. For class 7 and low 36, -29 % 12 is -5,
// adding 12 gives 7, and the result is 43. The added 12 is needed because % keeps the minus sign.
int below(int pitch_class, int low) {
    return low + ((pitch_class - low) % 12 + 12) % 12;
}

// Softer off the beat, a little accent on the bar's first beat.
int shaped(int velocity, double beat) {
    // The 0.01 margins absorb rounding in the parsed beats. From a velocity of 70, beat 0 gives
    // 76, beat 2 stays at 70 and beat 1.5 gives 62.
    if (beat < 0.01) return velocity + 6;
    return std::fmod(beat, 1.0) > 0.01 ? velocity - 8 : velocity;
}

} // namespace

// Two drums struck together give a single 'd' entry, and a root played from the chords string
// counts as 'c'. The result is ordered by part first, then by beat. The sort has to come before
// unique, which only removes neighbours that are equal.
std::vector<std::pair<char, double>> onsets(const Figure& f) {
    std::vector<std::pair<char, double>> out;
    for (const Hit& h : hits(f.chords)) out.push_back({'c', h.beat});
    for (const Hit& h : hits(f.bass)) out.push_back({'b', h.beat});
    for (const DrumHit& d : drum_hits(f.drums)) out.push_back({'d', d.beat});
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Writes one bar starting at beat `at`. The bar must hold at least one chord, since its size is a
// divisor and its last index is size - 1.
void play_figure(FigureTracks t, const Figure& f, double at, const std::vector<Chord>& bar,
                 bool first_bar, bool music_box) {
    const double share = double(f.beats_per_bar) / double(bar.size());
    auto chord_at = [&](double beat) -> const Chord& {
        // The small addition keeps a beat that lies on a chord boundary from rounding down into
        // the chord before. With two chords in four beats the share is 2, so beat 2 takes the
        // second chord. The min holds late beats on the last one.
        return bar[std::min(bar.size() - 1, size_t(beat / share + 1e-6))];
    };
    for (const Hit& h : hits(f.chords)) {
        const Chord& c = chord_at(h.beat);
        const std::vector<int> v = voicing(c, music_box ? 74 : 62);
        // A ^ anywhere in the hit lifts all its tones, so "02^" raises both.
        const int lift = h.what.find('^') != std::string::npos ? 12 : 0;
        std::vector<int> notes;
        for (char k : h.what) {
            if (k == 'c') notes.insert(notes.end(), v.begin(), v.end());
            // The range starts twelve semitones under the chord's first tone and ends one semitone
            // under it, so the root lands below that tone.
            if (k == 'b') notes.push_back(below(c.root, v.front() - 12));
            if (k >= '0' && k <= '3') {
                const size_t i = size_t(k - '0');
                // A tone number past the end of the chord wraps round an octave higher: tone 3 of
                // a three-note chord is its first tone plus 12.
                notes.push_back(v[i % v.size()] + 12 * int(i / v.size()));
            }
        }
        // Chord tones are cut at the bar line so they do not ring into the next bar's harmony: a
        // hit at 3.5 lasting .9 in a four-beat bar is held for .5.
        const double len = std::min(h.length, share * double(bar.size()) - h.beat);
        int k = 0;
        for (int p : notes) {
            // Each strummed tone starts 0.03 beats after the one before and is shortened by as
            // much, so the tones end together, give or take tick rounding.
            const double roll = f.strum ? 0.03 * k++ : 0.0;
            t.chords.note(ticks(at + h.beat + roll), ticks(len - roll), 1, p + lift,
                          shaped(70, h.beat) - (notes.size() > 2 ? 6 : 0));
        }
    }
    for (const Hit& h : hits(f.bass)) {
        const Chord& c = chord_at(h.beat);
        const int root = below(c.root, 36);
        // The third follows the chord's own second interval, with 4 semitones when it has just
        // one. The fifth is 7 semitones whatever the chord, and any text other than T, F or O
        // plays the root.
        const int third = c.intervals.size() > 1 ? c.intervals[1] : 4;
        const int step = h.what == "T" ? third : h.what == "F" ? 7 : h.what == "O" ? 12 : 0;
        t.bass.note(ticks(at + h.beat), ticks(h.length), 2, root + step, shaped(84, h.beat));
    }
    for (const DrumHit& d : drum_hits(f.drums))
        t.drums.note(ticks(at + d.beat), ticks(0.1), 9, d.note, shaped(d.velocity, d.beat));
    // A crash, with the same note and velocity as in the kit, marks the first bar, but only for
    // figures that have drums.
    if (first_bar && !f.drums.empty()) t.drums.note(ticks(at), ticks(0.1), 9, 49, 64);
}

} // namespace media
