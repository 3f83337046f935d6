// Seeded composition: a key and mode, two progressions, a motif and its variations in an
// A A' B A'' form, and an arrangement drawn from a handful of styles.
#include "composer.hpp"

#include <algorithm>
#include <cmath>

namespace media {

namespace {

// A 32-bit xorshift generator. Its state must not be zero, because shifting and xoring zero yields
// zero again and every later draw would repeat.
struct Rand {
    uint32_t s;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int below(int n) { return int(next() % uint32_t(n)); }
    template <class T> const T& pick(const std::vector<T>& v) { return v[below(int(v.size()))]; }
};

// The choices compose() draws from for one style. The durations in a cell are beats and add up to
// bpb, as in 1.5 + .5 + 1 + 1 = 4; otherwise the melody would drift from the chords, which are
// laid out per bar.
struct StyleSpec {
    int bpb, bpm_lo, bpm_hi;
    std::vector<int> melody, accomp;
    int bass, pad, counter;
    std::vector<std::vector<double>> cells;
};

const std::vector<StyleSpec>& styles() {
    // In the order of the Style enumeration.
    static const std::vector<StyleSpec> s{
        {4,
         108,
         124,
         {56, 71, 60},
         {0, 61},
         58,
         -1,
         -1,
         {{1.5, .5, 1, 1}, {1, 1, 1, 1}, {.5, .5, 1, 2}, {1, .5, .5, 2}}},
        {3,
         138,
         168,
         {10, 73, 8},
         {45, 21},
         43,
         -1,
         71,
         {{1, 1, 1}, {2, 1}, {1.5, .5, 1}, {.5, .5, 1, 1}}},
        {4,
         72,
         84,
         {0, 68, 40},
         {0, 46},
         32,
         48,
         -1,
         {{1, 1, 2}, {1.5, .5, 2}, {2, 1, 1}, {1, 1, 1, 1}}},
        {4,
         136,
         152,
         {80, 81},
         {81, 80},
         38,
         -1,
         -1,
         {{.5, .5, .5, .5, 1, 1}, {1, .5, .5, 1, 1}, {.5, .5, 1, .5, .5, 1}, {1.5, .5, 2}}},
        {4,
         104,
         118,
         {11, 73},
         {24, 25},
         32,
         -1,
         -1,
         {{1.5, 1, 1.5}, {1, .5, 1, 1.5}, {.5, 1, .5, 2}, {2, 1, 1}}},
        {3, 84, 100, {8, 9, 14}, {46, 10}, 32, 89, -1, {{2, 1}, {1, 1, 1}, {3}, {1.5, .5, 1}}},
        {4,
         100,
         116,
         {79, 21, 74},
         {25, 0},
         32,
         -1,
         73,
         {{1, .5, .5, 1, 1}, {1.5, .5, 1, 1}, {.5, .5, 1, 2}, {1, 1, 2}}},
        {4, 84, 98, {11, 82, 98}, {88, 92}, 38, 91, -1, {{2, 2}, {1, 1, 2}, {3, 1}, {1.5, .5, 2}}},
        {4,
         112,
         124,
         {23, 40},
         {48, 0},
         32,
         -1,
         -1,
         {{1.5, .5, 1, 1}, {.5, .5, .5, .5, 2}, {1, 1, 1.5, .5}, {3, 1}}},
    };
    return s;
}

const std::vector<int> major{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> minor{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> dorian{0, 2, 3, 5, 7, 9, 10};

// Each entry holds eight scale degrees counted from 0, one per bar; compose() indexes all eight,
// so a shorter list would be read past its end.
const std::vector<std::vector<int>> a_progressions{
    {0, 5, 3, 4, 0, 5, 1, 4}, {0, 3, 4, 0, 5, 3, 1, 4}, {0, 4, 5, 3, 0, 4, 3, 4},
    {0, 2, 3, 4, 0, 2, 1, 4}, {0, 3, 0, 4, 5, 3, 1, 4}, {0, 5, 1, 4, 0, 5, 3, 4}};
const std::vector<std::vector<int>> b_progressions{{3, 4, 2, 5, 3, 4, 1, 4},
                                                   {5, 3, 0, 4, 5, 3, 1, 4},
                                                   {3, 0, 4, 5, 3, 0, 1, 4},
                                                   {5, 4, 3, 4, 5, 4, 1, 4}};

struct Key {
    int tonic; // MIDI note of the melody's tonic
    std::vector<int> scale;
    bool harmonic; // raise the seventh in the dominant chord
};

// idx counts scale steps from the tonic and may be negative, hence the rounding down and the
// wrapped remainder: in major with tonic 72, idx -1 gives octave -1 and scale step 6, so 72 - 12 +
// 11 = 71.
int pitch(const Key& k, int idx) {
    const int oct = int(std::floor(idx / 7.0));
    return k.tonic + 12 * oct + k.scale[((idx % 7) + 7) % 7];
}

Chord degree_chord(const Key& k, int d) {
    Chord c;
    c.root = ((k.tonic + k.scale[d]) % 12 + 12) % 12;
    for (int step : {0, 2, 4}) {
        int iv = pitch(k, d + step) - pitch(k, d);
        // In natural minor the chord on degree 4 comes out as 0, 3, 7; widening the third to 4
        // makes it a major dominant.
        if (k.harmonic && d == 4 && step == 2) iv = 4;
        c.intervals.push_back(iv);
    }
    return c;
}

bool chord_tone(int idx, int d) {
    const int m = ((idx - d) % 7 + 7) % 7;
    return m == 0 || m == 2 || m == 4;
}

// Tries the step below before the one above. With chord tones at 0, 2 and 4 of 7, remainders 1, 3
// and 5 move down one and 6 moves up to the next root.
int snap(int idx, int d) {
    for (int off : {0, -1, 1, -2, 2})
        if (chord_tone(idx + off, d)) return idx + off;
    return idx;
}

struct Motif {
    std::vector<double> cell;
    std::vector<int> steps;
};

// The first note has no step, so steps is one shorter than cell. Repeated entries in the table act
// as weights: a step up by one has three of the ten places.
Motif motif(Rand& r, const StyleSpec& st) {
    Motif m{r.pick(st.cells), {}};
    static const std::vector<int> moves{-2, -1, -1, 1, 1, 2, -3, 3, 0, 1};
    for (size_t i = 1; i < m.cell.size(); ++i) m.steps.push_back(r.pick(moves));
    return m;
}

// One bar of melody from a motif, starting near `start`, bent to fit the bar's chord.
int play_bar(std::vector<Tone>& out, const Key& k, const Motif& m, int start, int d, int bpb,
             int lo, int hi) {
    int idx = snap(start, d);
    double beat = 0;
    for (size_t i = 0; i < m.cell.size(); ++i) {
        if (i > 0) idx += m.steps[i - 1];
        // Folds an overshooting note back by the same distance: with lo at -3, idx -5 becomes -1.
        if (idx < lo) idx = lo + (lo - idx);
        if (idx > hi) idx = hi - (idx - hi);
        // Beats 0 and 2 are strong in four-beat bars, only beat 0 in three-beat bars; notes
        // elsewhere may stay outside the chord.
        const bool strong = std::fmod(beat, bpb == 4 ? 2.0 : 3.0) < 0.01;
        if (strong) idx = snap(idx, d);
        out.push_back({pitch(k, idx), m.cell[i]});
        beat += m.cell[i];
    }
    return idx;
}

void section(std::vector<Tone>& out, Rand& r, const Key& k, const StyleSpec& st,
             const std::vector<Motif>& theme, const std::vector<int>& prog, bool full_cadence,
             int reg) {
    const int lo = -3 + reg, hi = 9 + reg;
    int last = 2 + reg;
    int start_a = 2 + reg;
    // Bars: motif 1, motif 2, motif 1 and 2 moved with the harmony, new material, motif 1
    // again and the cadence.
    const int use[7] = {0, 1, 0, 1, 2, 3, 0};
    for (int b = 0; b < 7; ++b) {
        const Motif& m = theme[use[b]];
        int start = last + r.below(3) - 1;
        // Motif 0 restarts from the section's opening note instead of the last one. The remainder
        // keeps its sign, so the shift stays within -2 to 2: degree 0 after a first degree of 5
        // gives -2.
        if (use[b] == 0) start = start_a + (prog[b] - prog[0]) % 3;
        last = play_bar(out, k, m, start, prog[b], st.bpb, lo, hi);
    }
    // Cadence: land on the tonic (full) or on the dominant's third or fifth (half).
    const int d = full_cadence ? 0 : 4;
    int target = snap(last, d);
    // Replaces the snapped note with the nearest tonic, multiples of 7 being tonics: last 3 gives
    // 0, last 4 gives 7.
    if (full_cadence) target = int(std::lround(last / 7.0)) * 7;
    out.push_back({pitch(k, target), double(st.bpb - 1)});
    out.push_back({-1, 1.0});
}

std::vector<Chord> bar_chords(const Key& k, int d, bool dominant7) {
    Chord c = degree_chord(k, d);
    if (dominant7 && d == 4) c.intervals.push_back(10);
    return {c};
}

} // namespace

Arrangement compose(uint32_t seed, Style style, Mode mode_choice, const std::string& figure_a,
                    const std::string& figure_b) {
    // Unsigned arithmetic wraps, so different seeds give different states. The draws below follow
    // a fixed order; adding or moving one alters the music that existing seeds give.
    Rand r{seed * 2654435761u + 0x9e3779b9u};
    for (int i = 0; i < 4; ++i) r.next();
    const StyleSpec& st = styles()[static_cast<size_t>(style)];
    Key k;
    const int pcs[] = {0, 2, 3, 5, 7, 8, 10, 9, 4};
    int tonic = 60 + pcs[r.below(9)];
    if (tonic < 65) tonic += 12;
    k.tonic = tonic;
    k.scale = mode_choice == Mode::major ? major : mode_choice == Mode::minor ? minor : dorian;
    k.harmonic = k.scale == minor;

    Arrangement a;
    a.beats_per_bar = st.bpb;
    a.bpm = st.bpm_lo + r.below(st.bpm_hi - st.bpm_lo + 1);
    a.melody_program = r.pick(st.melody);
    a.accomp_program = r.pick(st.accomp);
    a.bass_program = st.bass;
    a.pad_program = st.pad;
    a.counter_program = st.counter;
    a.melody_velocity = 92;
    a.figure_a = figure_a;
    a.figure_b = figure_b;
    a.music_box = figure_a.starts_with("music box") || figure_b.starts_with("music box");

    const auto& pa = r.pick(a_progressions);
    const auto& pb = r.pick(b_progressions);
    std::vector<Motif> theme_a, theme_b;
    for (int i = 0; i < 4; ++i) theme_a.push_back(motif(r, st));
    for (int i = 0; i < 4; ++i) theme_b.push_back(motif(r, st));

    const double bar_s = st.bpb * 60.0 / a.bpm;
    // Each letter stands for eight bars. Four beats at 72 bpm make 32 bars last about 107 seconds,
    // so such a piece drops one section.
    std::vector<char> form{'A', 'a', 'B', 'a'};
    if (32 * bar_s > 90) form = {'A', 'B', 'a'};
    if (bar_s * 8 * form.size() < 30) form.insert(form.end(), {'A', 'a', 'B', 'a'});
    a.form.assign(form.begin(), form.end());
    for (char f : form) {
        const bool b = f == 'B';
        const auto& prog = b ? pb : pa;
        // Each section works on a copy of the generator changed by its letter, so a repeated
        // letter repeats its melody note for note and r itself does not advance.
        Rand vr = r;
        vr.s ^= static_cast<uint32_t>(f);
        section(a.melody, vr, k, st, b ? theme_b : theme_a, prog, f == 'a', b ? 2 : 0);
        for (int i = 0; i < 8; ++i) a.bars.push_back(bar_chords(k, prog[i], i == 7));
    }
    return a;
}

} // namespace media
