// Writes every music file of the game into the dat folder given on the command line, each
// piece's loudness evened out by rendering it with the soundfont, and a listing of the set.
#include "figures.hpp"
#include "loudness.hpp"
#include "pieces.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>

namespace {

// Judged at a synthesiser gain of 0.5: the level every piece is brought to, and the ceiling
// its loudest sample must stay under, so that even at twice that gain nothing reaches full scale.
constexpr double target_rms_db = -23, ceiling_peak_db = -6.5;

// From the start to the end of the first B section: each figure heard at least once.
std::vector<std::pair<uint32_t, uint32_t>> section_spans(const media::Arrangement& a) {
    const uint32_t section = uint32_t(8 * a.beats_per_bar * media::ticks_per_beat);
    const size_t b = a.form.find('B');
    return {{0, uint32_t(b == std::string::npos ? a.form.size() : b + 1) * section}};
}

void write_sheet(const std::string& path, const std::vector<media::Piece>& pieces,
                 const std::vector<media::Loudness>& loudness) {
    std::ofstream out(path);
    out << "Music of dat/: loudness rendered with the General MIDI soundfont at gain 0.5 (RMS "
           "over the sounding part / peak, dBFS)\n\n";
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
    const int threads = int(std::clamp(std::thread::hardware_concurrency() / 3, 1u, 4u));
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
            std::vector<media::Excerpt> excerpts;
            for (size_t i : open) {
                files[i] = media::render(pieces[i].music);
                excerpts.push_back({files[i], section_spans(pieces[i].music)});
            }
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
