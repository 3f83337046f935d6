// Writes every music file of the game into the dat folder given on the command line, each
// piece's loudness evened out by rendering it with the soundfont, and a listing of the set.
#include "figures.hpp"
#include "loudness.hpp"
#include "pieces.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

// Judged at a synthesiser gain of 0.5: the level every piece is brought to, and the ceiling
// its loudest sample must stay under, so that even at twice that gain (the mixer's full music
// volume) nothing reaches full scale; the margin covers peaks outside the bars judged.
constexpr double target_rms_db = -24, ceiling_peak_db = -8;

// What the level is judged on: the first bars of the first A and the first B section, each
// figure heard once, for a fraction of the rendering.
media::Arrangement sample_of(const media::Arrangement& a, size_t bars) {
    media::Arrangement s = a;
    s.bars.clear();
    s.melody.clear();
    s.form.clear();
    s.section_bars = bars;
    const double bpb = a.beats_per_bar;
    for (const char letter : {'A', 'B'}) {
        const size_t section = a.form.find(letter);
        if (section == std::string::npos) continue;
        s.form += letter;
        const size_t first = section * 8;
        for (size_t i = first; i < first + bars && i < a.bars.size(); ++i)
            s.bars.push_back(a.bars[i]);
        const double from = double(first) * bpb, to = from + double(bars) * bpb;
        double beat = 0, taken = 0;
        for (const media::Tone& t : a.melody) {
            const double start = std::max(beat, from), end = std::min(beat + t.beats, to);
            if (end > start) {
                s.melody.push_back({beat >= from ? t.pitch : -1, end - start});
                taken += end - start;
            }
            beat += t.beats;
        }
        if (taken < double(bars) * bpb) s.melody.push_back({-1, double(bars) * bpb - taken});
    }
    return s;
}

void write_sheet(const std::string& path, const std::vector<media::Piece>& pieces,
                 const std::vector<media::Loudness>& loudness) {
    std::ofstream out(path);
    out << "Music of dat/. Loudness: RMS over the sounding part and peak, dBFS, at gain 0.5 "
           "with the General MIDI soundfont, as judged on the first four bars of the A and the "
           "B section after evening\n\n";
    char line[512];
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto& p = pieces[i];
        const auto& m = p.music;
        const auto& a = media::figure(m.figure_a);
        const auto& b = media::figure(m.figure_b);
        std::snprintf(line, sizeof line, "%-12s %s\n", p.name.c_str(), p.title.c_str());
        out << line;
        std::snprintf(line, sizeof line,
                      "    %d bpm, %d/4, %zu bars (%s), %.0f s; loudness %.1f, peak %.1f\n", m.bpm,
                      m.beats_per_bar, m.bars.size(), m.form.c_str(), media::seconds(m),
                      loudness[i].rms_db, loudness[i].peak_db);
        out << line;
        out << "    A: " << a.name << (a.drums.empty() ? ", no drums" : ", drums") << '\n';
        out << "    B: " << b.name << (b.drums.empty() ? ", no drums" : ", drums") << '\n';
    }
    double lo = 0, hi = -200;
    for (const auto& l : loudness) lo = std::min(lo, l.rms_db), hi = std::max(hi, l.rms_db);
    std::snprintf(line, sizeof line, "\nLoudness %.1f .. %.1f dBFS, a spread of %.1f dB\n", lo, hi,
                  hi - lo);
    out << line;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DAT_FOLDER SOUNDFONT SHEET\n", argv[0]);
        return 2;
    }
    const std::string soundfont = argv[2];
    constexpr int threads = 4; // fixed: the results must not depend on the machine
    int failures = 0;
    try {
        std::vector<media::Piece> pieces = media::all_pieces();
        const size_t n = pieces.size();
        std::vector<std::vector<uint8_t>> files(n);
        std::vector<media::Loudness> loudness(n);
        // A correction through the channel volumes moves the level by a known law, so one
        // rendering settles it; a boost beyond them goes into the velocities, which the
        // soundfont answers in its own way: those pieces are heard again and corrected by the
        // slope seen, up to three times.
        std::vector<size_t> open(n);
        std::vector<double> last_rms(n), last_gain(n);
        for (size_t i = 0; i < n; ++i) open[i] = i;
        for (int pass = 0; pass < 3 && !open.empty(); ++pass) {
            std::vector<std::vector<uint8_t>> excerpts;
            for (size_t i : open) excerpts.push_back(media::render(sample_of(pieces[i].music, 4)));
            const std::vector<media::Loudness> heard = media::measure(excerpts, soundfont, threads);
            std::vector<size_t> still;
            for (size_t k = 0; k < open.size(); ++k) {
                const size_t i = open[k];
                const media::Loudness& l = heard[k];
                double& gain = pieces[i].music.gain_db;
                const double want = std::min(target_rms_db - l.rms_db, ceiling_peak_db - l.peak_db);
                double slope = 1;
                if (pass > 0 && gain != last_gain[i])
                    slope = std::clamp((l.rms_db - last_rms[i]) / (gain - last_gain[i]), 0.25, 1.0);
                last_rms[i] = l.rms_db;
                last_gain[i] = gain;
                gain += want / slope;
                loudness[i] = {l.rms_db + want, l.peak_db + want, l.seconds};
                if (std::abs(want) > 0.5 && gain > media::volume_headroom_db()) still.push_back(i);
            }
            open = still;
        }
        for (size_t i = 0; i < n; ++i) files[i] = media::render(pieces[i].music);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto& p = pieces[i];
            const double s = media::seconds(p.music);
            if (s < 30 || s > 90) {
                std::fprintf(stderr, "%s: %.1f s, outside 30..90 s\n", p.name.c_str(), s);
                ++failures;
            }
            if (!media::write_file(files[i], std::string(argv[1]) + "/" + p.name)) {
                std::fprintf(stderr, "%s: cannot write\n", p.name.c_str());
                ++failures;
            }
        }
        write_sheet(argv[3], pieces, loudness);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
