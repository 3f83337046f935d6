// The composer's pieces: a figure of their own in every section, velocities and volumes with
// headroom left, and sound structure (no stuck notes, notes in range, whole bars).
#include "figures.hpp"
#include "midi_notes.h"
#include "pieces.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace media {
namespace {

const std::vector<Piece>& pieces() {
    static const std::vector<Piece> p = all_pieces();
    return p;
}

// Where the parts other than the melody (chords, bass, drums) strike within a bar, over the
// section's first eight bars, as (channel, tick in the bar); a bar's length is part of it.
using Rhythm = std::pair<int, std::set<std::pair<int, uint32_t>>>;

Rhythm section_rhythm(const Arrangement& a, const test::Song& s, char letter) {
    const size_t section = a.form.find(letter);
    const uint32_t bar = uint32_t(a.beats_per_bar * s.division);
    const uint32_t from = uint32_t(section * 8) * bar, to = from + 8 * bar;
    Rhythm out{a.beats_per_bar, {}};
    for (const auto& n : s.notes)
        if ((n.channel == 1 || n.channel == 2 || n.channel == 9) && n.on >= from && n.on < to)
            out.second.insert({n.channel, (n.on - from) % bar});
    return out;
}

TEST(Figures, EachHasARhythmOfItsOwnAndReadsCleanly) {
    std::set<std::string> names;
    std::set<std::pair<int, std::vector<std::pair<char, double>>>> rhythms;
    for (const Figure& f : figures()) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        EXPECT_TRUE(rhythms.insert({f.beats_per_bar, onsets(f)}).second) << f.name;
        for (const auto& [part, beat] : onsets(f))
            EXPECT_TRUE(beat >= 0 && beat < f.beats_per_bar) << f.name << ' ' << part << beat;
    }
    EXPECT_THROW(figure("no such figure"), std::invalid_argument);
}

TEST(Pieces, NoTwoShareAFigureInTheSameSection) {
    for (const char letter : {'A', 'B'}) {
        std::map<Rhythm, std::string> seen;
        for (const Piece& p : pieces()) {
            const auto rhythm = section_rhythm(p.music, test::read_song(render(p.music)), letter);
            EXPECT_FALSE(rhythm.second.empty()) << p.name << ' ' << letter;
            const auto [it, fresh] = seen.emplace(rhythm, p.name);
            EXPECT_TRUE(fresh) << p.name << " and " << it->second << " in section " << letter;
        }
    }
}

// Swapping A and B makes no new piece: each has a pair of figures of its own.
TEST(Pieces, NoTwoShareTheirPairOfFigures) {
    std::map<std::set<std::string>, std::string> seen;
    for (const Piece& p : pieces()) {
        const auto [it, fresh] =
            seen.emplace(std::set<std::string>{p.music.figure_a, p.music.figure_b}, p.name);
        EXPECT_TRUE(fresh) << p.name << " and " << it->second << " share their figures";
    }
}

TEST(Pieces, ASectionsFigureDiffersFromBsAndFitsTheMetre) {
    for (const Piece& p : pieces()) {
        EXPECT_NE(p.music.figure_a, p.music.figure_b) << p.name;
        EXPECT_NE(p.music.form.find('B'), std::string::npos) << p.name;
        EXPECT_EQ(figure(p.music.figure_a).beats_per_bar, p.music.beats_per_bar) << p.name;
        EXPECT_EQ(figure(p.music.figure_b).beats_per_bar, p.music.beats_per_bar) << p.name;
    }
}

// However far the evening moves a piece, velocities and volumes stay inside the MIDI range
// and velocities under the ceiling.
TEST(Pieces, LoudnessCorrectionsKeepTheHeadroom) {
    for (const double gain : {-12.0, 0.0, 6.0, 14.0}) {
        for (const Piece& p : pieces()) {
            Arrangement a = p.music;
            a.gain_db = gain;
            const test::Song s = test::read_song(render(a));
            for (const auto& n : s.notes)
                ASSERT_TRUE(n.velocity >= 1 && n.velocity <= velocity_ceiling)
                    << p.name << " at " << gain << " dB: " << n.velocity;
            for (int v : s.volumes) ASSERT_TRUE(v >= 1 && v <= 127) << p.name << ' ' << v;
        }
    }
    // A boost reaches the velocities only once the volumes are full.
    Arrangement quiet = pieces()[0].music, loud = quiet;
    loud.gain_db = 14;
    const auto q = test::read_song(render(quiet)), l = test::read_song(render(loud));
    EXPECT_EQ(*std::max_element(l.volumes.begin(), l.volumes.end()), 127);
    EXPECT_GT(l.notes[0].velocity, q.notes[0].velocity);
}

TEST(Pieces, WholeBarsNoStuckNotesAndEveryPartInItsRange) {
    struct Range {
        int channel, low, high;
    };
    const Range ranges[] = {{0, 55, 96}, {1, 36, 100}, {2, 24, 62}, {3, 40, 80}, {4, 40, 90}};
    for (const Piece& p : pieces()) {
        const Arrangement& a = p.music;
        const test::Song s = test::read_song(render(a));
        EXPECT_EQ(a.bars.size(), 8 * a.form.size()) << p.name;
        EXPECT_EQ(s.end, a.bars.size() * a.beats_per_bar * uint32_t(s.division)) << p.name;
        for (const auto& n : s.notes) {
            EXPECT_TRUE(n.off > n.on && n.off <= s.end) << p.name << " note " << n.pitch;
            for (const Range& r : ranges) {
                if (n.channel == r.channel) {
                    EXPECT_TRUE(n.pitch >= r.low && n.pitch <= r.high)
                        << p.name << " channel " << n.channel << " pitch " << n.pitch;
                }
            }
        }
    }
}

// The files the build wrote are the evened ones: volumes and velocities within bounds too.
TEST(Pieces, TheBuiltFilesKeepTheHeadroom) {
    for (const Piece& p : pieces()) {
        std::ifstream in(std::string(GAME_DIR) + "/dat/" + p.name, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const test::Song s = test::read_song(bytes);
        ASSERT_FALSE(s.notes.empty()) << p.name;
        for (const auto& n : s.notes) ASSERT_LE(n.velocity, velocity_ceiling) << p.name;
    }
}

} // namespace
} // namespace media
