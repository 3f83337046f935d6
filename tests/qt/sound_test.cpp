// Music through SDL's disk audio driver: what the mixer writes is what a speaker would get.

#include "qt/late_sound.h"
#include "qt/midi_length.h"
#include "qt/sdl_sound.h"
#include "qt_app.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace verusora {
namespace {

const std::filesystem::path dir = SHOT_DIR;

// One piano note of a quarter second at 120 beats a minute.
void write_note(const std::filesystem::path& file) {
    const unsigned char midi[] = {'M',  'T',  'h',  'd',  0,    0,    0,    6,    0,    0,
                                  0,    1,    0,    96,   'M',  'T',  'r',  'k',  0,    0,
                                  0,    15,   0,    0xC0, 0,    0,    0x90, 0x3C, 0x64, 0x30,
                                  0x80, 0x3C, 0x40, 0,    0xFF, 0x2F, 0};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(midi), sizeof midi);
}

// Two piano notes of half a second each, the second held to the end of the piece: a second in
// all, sounding from its first instant to its last.
void write_phrase(const std::filesystem::path& file) {
    const unsigned char midi[] = {
        'M',  'T',  'h',  'd', 0,    0,    0,    6,    0,    0,    0,    1,    0,    96,   'M',
        'T',  'r',  'k',  0,   0,    0,    22,   0,    0xC0, 0,    0,    0x90, 0x3C, 0x64, 0x60,
        0x80, 0x3C, 0x40, 0,   0x90, 0x43, 0x64, 0x60, 0x80, 0x43, 0x40, 0,    0xFF, 0x2F, 0};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(midi), sizeof midi);
}

// The disk driver's output as 10 ms windows, each marked loud (at or above -50 dBFS) or not.
std::vector<bool> loud_windows(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    constexpr std::size_t window = 441 * 2 * 2; // stereo 16-bit frames at 44.1 kHz
    const double threshold = 32768 * std::pow(10.0, -50 / 20.0);
    std::vector<bool> loud;
    for (std::size_t at = 0; at + window <= bytes.size(); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; i += 2) {
            const double s = static_cast<int16_t>((bytes[i] & 0xFF) | (bytes[i + 1] << 8));
            sum += s * s;
        }
        loud.push_back(std::sqrt(sum / (static_cast<double>(window) / 2)) >= threshold);
    }
    return loud;
}

// A header of one track at 96 ticks a beat, then the track's bytes.
std::vector<uint8_t> one_track(std::vector<uint8_t> body) {
    std::vector<uint8_t> b{'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 1, 0,
                           1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0, uint8_t(body.size())};
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

TEST(MidiLength, FollowsTheTempoMapToTheLastTracksEnd) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        double seconds;
    };
    const Case cases[] = {
        // Two beats at the default 120 a minute.
        {"default tempo", one_track({0, 0x90, 60, 100, 0x81, 0x40, 0x80, 60, 0, 0, 0xFF, 0x2F, 0}),
         1.0},
        // A beat at 120 ending its note by running status, then a beat at 60.
        {"tempo change, running status",
         one_track({0, 0x90, 60, 100, 0x60, 60, 0, 0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40, 0x60, 0xFF,
                    0x2F, 0}),
         1.5},
        {"cut short",
         [] {
             auto b = one_track({0, 0x90, 60, 100, 0x60, 0xFF, 0x2F, 0});
             b.erase(b.end() - 4, b.end());
             return b;
         }(),
         0},
        {"not MIDI", {'R', 'I', 'F', 'F', 0, 0, 0, 6}, 0},
        {"running status with nothing to run", one_track({0, 60, 100, 0xFF, 0x2F, 0}), 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(midi_seconds(c.bytes), c.seconds, 1e-9) << c.what;
}

class MusicOnDisk : public ::testing::Test {
  protected:
    MusicOnDisk() {
        test::qt_app();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        write_note(note);
    }
    // One file each: CTest runs the tests side by side.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::path output = dir / (name + ".raw"), note = dir / (name + ".mid");
};

TEST_F(MusicOnDisk, APiecePlaysAudiblyAndReportsItsOwnEnd) {
    int ends = 0;
    {
        SdlSound sound;
        ASSERT_TRUE(sound.audio_open());
        if (!sound.music_possible()) GTEST_SKIP() << "no General MIDI soundfont installed";
        sound.on_music_end = [&] { ++ends; };

        sound.play_music(note);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, 5000));

        // Stopped or superseded pieces end without a notice.
        sound.play_music(note);
        sound.play_music(note);
        sound.stop_music();
        sound.play_wave(0, dir / "missing.wav"); // silent, no error
        QTest::qWait(600);
        EXPECT_EQ(ends, 1);
    }
    std::ifstream in(output, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(bytes.empty());
    long loud = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int sample = static_cast<int16_t>((bytes[i] & 0xFF) | (bytes[i + 1] << 8));
        if (std::abs(sample) > 300) ++loud;
    }
    EXPECT_GT(loud, 1000);
}

// The device opens in the background; music asked for meanwhile starts once it is open, and
// music stopped meanwhile does not.
TEST_F(MusicOnDisk, MusicAskedForWhileOpeningStartsOnceOpen) {
    // A file of its own: the tests may run at once.
    setenv("SDL_DISKAUDIOFILE", (dir / "late_music.raw").c_str(), 1);
    if (!SdlSound().music_possible()) GTEST_SKIP() << "no General MIDI soundfont installed";
    int ends = 0, stopped_ends = 0;
    {
        LateSound sound({std::filesystem::path(GAME_DIR) / sound_module_file});
        sound.on_music_end = [&] { ++ends; };
        sound.play_wave(0, dir / "missing.wav"); // dropped while opening
        sound.play_music(note);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, 5000));
    }
    {
        LateSound sound({std::filesystem::path(GAME_DIR) / sound_module_file});
        sound.on_music_end = [&] { ++stopped_ends; };
        sound.play_music(note);
        sound.stop_music();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sound.opening(); }, 5000));
        QTest::qWait(600);
    }
    EXPECT_EQ(stopped_ends, 0);
}

TEST_F(MusicOnDisk, APieceTheRulesReplayGoesRoundWithoutAGapAndStopsWhenTheyDoNot) {
    const auto phrase = dir / (name + "-phrase.mid");
    write_phrase(phrase);
    int ends = 0;
    {
        SdlSound sound;
        ASSERT_TRUE(sound.audio_open());
        if (!sound.music_possible()) GTEST_SKIP() << "no General MIDI soundfont installed";
        // As the rules do: each end notice asks for the piece again, twice; the third is left
        // unanswered, so the piece must stop there.
        sound.on_music_end = [&] {
            if (++ends < 3) sound.play_music(phrase);
        };
        sound.play_music(phrase);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ends == 3; }, 8000));
        QTest::qWait(400);
        EXPECT_EQ(ends, 3);
    }
    const std::vector<bool> loud = loud_windows(output);
    const auto first = std::find(loud.begin(), loud.end(), true);
    ASSERT_NE(first, loud.end());
    const std::size_t start = first - loud.begin();
    ASSERT_GE(loud.size(), start + 340);
    // Three rounds of one second: no near-silent stretch over 0.3 s at either seam...
    int quiet = 0, longest = 0;
    for (std::size_t w = start; w < start + 295; ++w) {
        quiet = loud[w] ? 0 : quiet + 1;
        longest = std::max(longest, quiet);
    }
    EXPECT_LE(longest, 30) << "10 ms windows";
    // ...and nothing of a fourth round once the rules let the piece end.
    EXPECT_EQ(std::count(loud.begin() + start + 315, loud.end(), true), 0);
}

// A FIFO or a device in a sound's place is never opened: opening one would block for ever.
TEST_F(MusicOnDisk, AFifoOrADeviceInASoundsPlaceIsSilent) {
    std::filesystem::path fifo = dir / "fifo.wav", zero = dir / "zero.mid";
    std::filesystem::remove(fifo);
    std::filesystem::remove(zero);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", zero);
    SdlSound sound;
    ASSERT_TRUE(sound.audio_open());
    sound.play_wave(0, fifo);
    sound.play_music(fifo);
    sound.play_music(zero);
    std::filesystem::remove(fifo);
    std::filesystem::remove(zero);
}

} // namespace
} // namespace verusora
