#include "composer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace media {

namespace {

int pitch_class(const std::string& s, size_t& i) {
    static const std::map<char, int> base{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                          {'G', 7}, {'A', 9}, {'B', 11}};
    int pc = base.at(s.at(i++));
    if (i < s.size() && s[i] == '#')
        ++pc, ++i;
    else if (i < s.size() && s[i] == 'b')
        --pc, ++i;
    return (pc + 12) % 12;
}

} // namespace

Chord chord(const std::string& name) {
    size_t i = 0;
    Chord c;
    c.root = pitch_class(name, i);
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
        const double len = std::stod(tok.substr(colon + 1));
        if (n == "r") {
            out.push_back({-1, len});
            continue;
        }
        size_t i = 0;
        const int pc = pitch_class(n, i);
        const int octave = std::stoi(n.substr(i));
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
        if (!cs.empty()) out.push_back(cs);
    }
    return out;
}

double seconds(const Arrangement& a) {
    return double(a.bars.size()) * a.beats_per_bar * 60.0 / a.bpm;
}

namespace {

uint32_t ticks(double beats) {
    return static_cast<uint32_t>(std::lround(beats * ticks_per_beat));
}

// The chord's tones voiced near `centre`, closest inversion first, for smooth voice leading.
std::vector<int> voicing(const Chord& c, int centre) {
    std::vector<int> v;
    for (int iv : c.intervals) {
        int p = c.root + iv;
        while (p < centre - 6) p += 12;
        while (p >= centre + 6) p -= 12;
        v.push_back(p);
    }
    std::sort(v.begin(), v.end());
    return v;
}

int bass_note(const Chord& c, int low = 36) {
    int p = low + ((c.root - low) % 12 + 12) % 12;
    return p;
}

void drum(MidiTrack& t, double beat, int note, int vel) {
    t.note(ticks(beat), ticks(0.1), 9, note, vel);
}

void drums_bar(MidiTrack& t, Drums d, double at, int bpb, int bar) {
    constexpr int kick = 36, snare = 38, hat = 42, clap = 39, rim = 37, shaker = 70, crash = 49,
                  tri = 81;
    switch (d) {
    case Drums::pop:
        for (int b = 0; b < bpb; ++b) {
            drum(t, at + b, b % 2 ? snare : kick, b % 2 ? 84 : 92);
            drum(t, at + b, hat, 60);
            drum(t, at + b + 0.5, hat, 44);
        }
        if (bar % 8 == 7) drum(t, at + bpb - 0.5, snare, 70);
        break;
    case Drums::clap:
        for (int b = 0; b < bpb; ++b) {
            if (b % 2)
                drum(t, at + b, clap, 96);
            else
                drum(t, at + b, kick, 88);
            drum(t, at + b + 0.5, hat, 48);
        }
        if (bar % 4 == 3) drum(t, at + bpb - 0.5, clap, 70);
        break;
    case Drums::march:
        for (int b = 0; b < bpb; ++b) {
            drum(t, at + b, b == 0 ? kick : snare, b == 0 ? 90 : 64);
            if (b % 2 == 1) {
                drum(t, at + b + 0.5, snare, 52);
                drum(t, at + b + 0.75, snare, 58);
            }
        }
        break;
    case Drums::light:
        for (int b = 0; b < bpb; ++b) {
            drum(t, at + b, shaker, b == 0 ? 64 : 46);
            drum(t, at + b + 0.5, shaker, 36);
        }
        drum(t, at + bpb - 1, rim, 60);
        break;
    case Drums::waltz:
        drum(t, at, kick, 70);
        for (int b = 1; b < bpb; ++b) drum(t, at + b, hat, 44);
        if (bar % 4 == 0) drum(t, at, tri, 50);
        break;
    case Drums::bossa:
        for (double x : {0.0, 1.5, 3.0}) drum(t, at + x, rim, 70);
        if (bar % 2) drum(t, at + 2.5, rim, 62);
        for (int b = 0; b < bpb; ++b) drum(t, at + b, b % 2 ? 44 : 36, b % 2 ? 40 : 70);
        break;
    default:
        break;
    }
    if (bar == 0 && d != Drums::none) drum(t, at, crash, 70);
}

void accomp_bar(MidiTrack& t, Accomp style, double at, double len, const Chord& c, int ch, int bpb,
                int vel) {
    const std::vector<int> v = voicing(c, 62);
    const int root = v.front();
    switch (style) {
    case Accomp::arpeggio: {
        const std::vector<int> seq{bass_note(c, 48),
                                   v[v.size() > 1 ? 1 : 0] + (v.size() > 1 ? 0 : 12), v.back(),
                                   v.front() + 12};
        for (int i = 0; i * 0.5 < len; ++i)
            t.note(ticks(at + i * 0.5), ticks(0.9), ch,
                   seq[(i % 4 == 3 ? 2 : i % 4)] + (i >= 4 ? 0 : 0), vel - (i % 2) * 10);
        break;
    }
    case Accomp::alberti: {
        const int lo = bass_note(c, 48);
        const std::vector<int> seq{lo, v.back(), v[1 % v.size()], v.back()};
        for (int i = 0; i * 0.5 < len; ++i)
            t.note(ticks(at + i * 0.5), ticks(0.45), ch, seq[i % 4], vel - (i % 2) * 8);
        break;
    }
    case Accomp::offbeat:
        for (double b = 0.5; b < len; b += 1.0)
            for (int p : v) t.note(ticks(at + b), ticks(0.35), ch, p, vel - 6);
        break;
    case Accomp::waltz:
        for (double b = 1; b < len; b += 1)
            for (int p : v) t.note(ticks(at + b), ticks(0.6), ch, p, vel - 8);
        break;
    case Accomp::strum:
        for (double b : {0.0, 1.5, 2.5}) {
            if (b >= len) continue;
            int k = 0;
            for (int p : v)
                t.note(ticks(at + b + 0.03 * k++), ticks(0.9), ch, p, vel - (b > 0 ? 10 : 0));
        }
        break;
    case Accomp::sustain:
        for (int p : v) t.note(ticks(at), ticks(len), ch, p, vel);
        break;
    }
    (void)root;
    (void)bpb;
}

} // namespace

std::vector<uint8_t> render(const Arrangement& a) {
    MidiTrack conductor, mel, acc, bass, pad, counter, drums;
    conductor.tempo(0, a.bpm);
    conductor.meter(0, a.beats_per_bar);
    struct Setup {
        MidiTrack& t;
        int ch, prog, vol, pan;
    };
    for (const Setup& s :
         {Setup{mel, 0, a.melody_program, 108, 64}, Setup{acc, 1, a.accomp_program, 84, 44},
          Setup{bass, 2, std::max(0, a.bass_program), 92, 64},
          Setup{pad, 3, std::max(0, a.pad_program), 66, 84},
          Setup{counter, 4, std::max(0, a.counter_program), 72, 90}}) {
        s.t.program(0, s.ch, s.prog);
        s.t.control(0, s.ch, 7, s.vol);
        s.t.control(0, s.ch, 10, s.pan);
        s.t.control(0, s.ch, 91, 48);
    }
    drums.control(0, 9, 7, 96);

    const int bpb = a.beats_per_bar;
    for (size_t i = 0; i < a.bars.size(); ++i) {
        const double at = double(i) * bpb;
        const auto& cs = a.bars[i];
        const double part = double(bpb) / cs.size();
        for (size_t k = 0; k < cs.size(); ++k) {
            const double cat = at + k * part;
            accomp_bar(acc, a.accomp, cat, part, cs[k], 1, bpb, 70);
            if (a.bass_program >= 0) {
                const int root = bass_note(cs[k]);
                bass.note(ticks(cat), ticks(std::min(part, 2.0) - 0.1), 2, root, 88);
                if (part >= 3)
                    bass.note(ticks(cat + (bpb == 3 ? 2 : 2)), ticks(0.9), 2, root + 7, 72);
            }
            if (a.pad_program >= 0)
                for (int p : voicing(cs[k], 58)) pad.note(ticks(cat), ticks(part), 3, p, 52);
        }
        drums_bar(drums, a.drums, at, bpb, static_cast<int>(i));
    }
    double beat = 0;
    for (size_t i = 0; i < a.melody.size(); ++i) {
        const Tone& t = a.melody[i];
        if (t.pitch >= 0) {
            const bool strong = std::fmod(beat, bpb) < 0.01;
            const int vel =
                a.melody_velocity + (strong ? 8 : 0) - (std::fmod(beat, 1.0) > 0.01 ? 8 : 0);
            mel.note(ticks(beat), ticks(t.beats * 0.92), 0, t.pitch, vel);
            if (a.counter_program >= 0 && t.beats >= 1) {
                // The second voice sings a consonant tone of the bar's chord under the melody.
                const size_t bar = std::min(a.bars.size() - 1, size_t(beat / bpb));
                const auto& cs = a.bars[bar];
                const Chord& c = cs[std::min(
                    cs.size() - 1, size_t(std::fmod(beat, bpb) / (double(bpb) / cs.size())))];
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
    std::vector<MidiTrack> tracks{conductor, mel, acc};
    if (a.bass_program >= 0) tracks.push_back(bass);
    if (a.pad_program >= 0) tracks.push_back(pad);
    if (a.counter_program >= 0) tracks.push_back(counter);
    if (a.drums != Drums::none) tracks.push_back(drums);
    return midi_bytes(tracks, ticks(double(a.bars.size()) * bpb));
}

} // namespace media
