// Music through SDL's disk audio driver: what the mixer writes is what a speaker would get.

#include "qt/sdl_sound.h"
#include "qt_app.h"

#include <QTest>

#include <gtest/gtest.h>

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

class MusicOnDisk : public ::testing::Test {
  protected:
    MusicOnDisk() {
        test::qt_app();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        write_note(note);
    }
    std::filesystem::path output = dir / "music.raw", note = dir / "note.mid";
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
