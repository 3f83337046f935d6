// Checks the built game folder for every picture (cg/), sound effect and music file (dat/)
// the game loads, and that each is a well-formed file of the expected kind and size.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string game_dir = GAME_DIR;

// A missing file comes back as an empty vector, so the checks below report it through their
// minimum size instead of needing a test of their own for it.
std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads n bytes with the lowest first, as BMP and WAV store numbers: 40 01 becomes 0x0140 = 320.
// The loop starts at the last byte so that it ends up highest. More than four bytes would not fit
// the result, and at() throws if the field runs past the end.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
    return v;
}

// Reads n bytes with the highest first, the order of MIDI and PNG: 01 E0 becomes 480.
uint32_t be(const std::vector<uint8_t>& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | b.at(at + i);
    return v;
}

// The name carries neither folder nor extension; the tests add cg/ and .bmp. Sizes are in pixels.
struct PictureCase {
    std::string name;
    int width;
    int height;
};

// Every picture the game loads from cg/, with the size of the control or area that shows it.
std::vector<PictureCase> pictures() {
    std::vector<PictureCase> v{
        {"map", 200, 200},  // the main picture and its two backups
        {"unit-1", 64, 64}, // the warrior's remnant (job 40 and above)
        {"unit-2", 64, 64}, // the Christmas visitor
        {"char-1", 64, 64}, // the defeat picture
        {"ghost", 64, 64},  // summoned 人魂
        {"jau", 140, 140},  // the pet's three moods
        {"jau2", 140, 140},  {"jau3", 140, 140}, {"f", 640, 64}, // ten 64 x 64 figures in one strip
        {"toy16", 64, 64},   {"toy17", 64, 64},  {"toy99", 64, 64},
        {"pic_box", 40, 80}, // the small painting frame of the home
        {"title", 541, 373}, // the ending picture
    };
    for (int j = 0; j <= 39; ++j) v.push_back({"unit" + std::to_string(j), 64, 64});
    for (int n = 2; n <= 22; ++n) v.push_back({"boss" + std::to_string(n), 64, 64});
    for (int n : {2, 3, 4, 5, 6, 7, 8, 19, 20, 22}) v.push_back({"ex" + std::to_string(n), 64, 64});
    for (int n = 1; n <= 5; ++n) v.push_back({"sei" + std::to_string(n), 64, 64});
    // The number decides the size here: pic20 to pic28 are tall, while pic0 to pic3 on the next
    // line are square.
    for (int n = 20; n <= 28; ++n) v.push_back({"pic" + std::to_string(n), 133, 269});
    for (int n = 0; n <= 3; ++n) v.push_back({"pic" + std::to_string(n), 96, 96});
    for (int n = 27; n <= 31; ++n) v.push_back({"em" + std::to_string(n), 30, 30});
    for (int n = 1; n <= 7; ++n) v.push_back({"hana" + std::to_string(n), 185, 177});
    for (int n = 1; n <= 8; ++n) v.push_back({"story0_" + std::to_string(n), 112, 80});
    for (int n = 1; n <= 6; ++n) v.push_back({"face" + std::to_string(n), 128, 128});
    return v;
}

const std::vector<std::string> sounds{"1.wav", "on1.wav",  "off1.wav",
                                      "2.wav", "walk.wav", "item.wav"};

// The title piece and the scores 1..30, among them the opening (24) and the ending (13).
std::vector<std::string> music() {
    std::vector<std::string> v{"claping.mid"};
    for (int n = 1; n <= 30; ++n) v.push_back("mid" + std::to_string(n) + ".mid");
    return v;
}

// Returns an empty string for a good 24-bit BMP of the given size, else what is wrong.
std::string bmp_problem(const std::string& path, int w, int h) {
    const auto b = read_file(path);
    // 14 bytes of file header and 40 of info header make 54. Past this point the fixed offsets
    // below lie inside the file.
    if (b.size() < 54) return "missing or shorter than a BMP header";
    if (b[0] != 'B' || b[1] != 'M') return "no BM signature";
    if (le(b, 2, 4) != b.size()) return "file size field does not match";
    const uint32_t offset = le(b, 10, 4);
    if (le(b, 14, 4) < 40) return "unknown info header";
    const int32_t bw = static_cast<int32_t>(le(b, 18, 4));
    const int32_t bh = static_cast<int32_t>(le(b, 22, 4));
    // A negative height is valid in a BMP and means that the rows are stored from the top down, so
    // both signs are accepted.
    if (bw != w || (bh != h && bh != -h))
        return "size " + std::to_string(bw) + "x" + std::to_string(bh);
    if (le(b, 26, 2) != 1 || le(b, 28, 2) != 24) return "not 24 bits per pixel";
    if (le(b, 30, 4) != 0) return "compressed";
    // BMP rows are padded to a multiple of four bytes: a width of 133 needs 399 bytes and takes
    // 400.
    const size_t row = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3);
    if (b.size() < offset + row * static_cast<size_t>(h)) return "pixel data cut short";
    return "";
}

std::string wav_problem(const std::string& path) {
    const auto b = read_file(path);
    if (b.size() < 44) return "missing or shorter than a WAV header";
    if (std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return "no RIFF/WAVE signature";
    // The size in the RIFF header leaves out the signature and the size field itself, which are 8
    // bytes together.
    if (le(b, 4, 4) + 8 != b.size()) return "RIFF size does not match";
    bool fmt = false;
    // Walks from chunk to chunk, since others may stand between fmt and data; unknown ones are
    // stepped over. The data chunk ends the walk.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const uint32_t size = le(b, at + 4, 4);
        if (id == "fmt ") {
            // Offsets count from the chunk's start, whose first 8 bytes are its name and size.
            if (le(b, at + 8, 2) != 1) return "not PCM";
            const uint32_t rate = le(b, at + 12, 4);
            if (rate != 22050 && rate != 44100) return "rate " + std::to_string(rate);
            if (le(b, at + 22, 2) != 16) return "not 16-bit";
            fmt = true;
        }
        if (id == "data") {
            if (!fmt) return "data before fmt";
            if (size == 0 || at + 8 + size > b.size()) return "bad data chunk";
            return "";
        }
        // Chunks of odd size are followed by a padding byte, so a size of 5 moves on by 8 + 5 + 1
        // = 14.
        at += 8 + size + (size & 1);
    }
    return "no data chunk";
}

std::string midi_problem(const std::string& path) {
    const auto b = read_file(path);
    if (b.size() < 14) return "missing or shorter than a MIDI header";
    if (std::string(b.begin(), b.begin() + 4) != "MThd" || be(b, 4, 4) != 6)
        return "no MThd header";
    const uint32_t tracks = be(b, 10, 2);
    // Accepts format 0 and 1; the independent sequences of format 2 are refused.
    if (tracks == 0 || be(b, 8, 2) > 1) return "bad format or no tracks";
    size_t at = 14;
    bool notes = false;
    for (uint32_t t = 0; t < tracks; ++t) {
        if (at + 8 > b.size() || std::string(b.begin() + at, b.begin() + at + 4) != "MTrk")
            return "track " + std::to_string(t) + " missing";
        const uint32_t size = be(b, at + 4, 4);
        // A track needs at least the three bytes of its end marker, which also keeps the reads at
        // end - 3 within the track.
        if (at + 8 + size > b.size() || size < 3)
            return "track " + std::to_string(t) + " cut short";
        const size_t end = at + 8 + size;
        if (b[end - 3] != 0xff || b[end - 2] != 0x2f || b[end - 1] != 0x00)
            return "track " + std::to_string(t) + " has no end marker";
        // Scans plain bytes instead of decoding events: 0x9n with a nonzero byte two places on is
        // taken as a note. A velocity of 0 does not count, since it switches a note off.
        for (size_t i = at + 8; i + 2 < end; ++i)
            if ((b[i] & 0xf0) == 0x90 && b[i + 2] > 0) notes = true;
        at = end;
    }
    return notes ? "" : "no notes";
}

TEST(MediaAssets, EveryPictureIsA24BitBmpOfItsSize) {
    for (const auto& c : pictures()) {
        const std::string path = game_dir + "/cg/" + c.name + ".bmp";
        // Comparing with an empty string makes a failure print the reason that bmp_problem
        // returned.
        EXPECT_EQ(bmp_problem(path, c.width, c.height), "") << path;
    }
}

// Pixel colours of a well-formed BMP, to tell real pictures from blank or copied ones.
std::set<uint32_t> colours(const std::vector<uint8_t>& b, int w, int h) {
    // Needs a file that bmp_problem has accepted for the same w and h, because the offsets are
    // computed from them. Row order does not matter to a set, so the sign of the height can be
    // ignored.
    std::set<uint32_t> out;
    const size_t offset = le(b, 10, 4), row = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.insert(le(b, offset + y * row + x * 3, 3));
    return out;
}

TEST(MediaAssets, EveryPictureIsDrawnAndNoTwoAreAlike) {
    std::set<std::vector<uint8_t>> seen;
    for (const auto& c : pictures()) {
        const auto bytes = read_file(game_dir + "/cg/" + c.name + ".bmp");
        // colours would read outside a file of the wrong size, so broken pictures must be skipped
        // before it is called.
        if (!bmp_problem(game_dir + "/cg/" + c.name + ".bmp", c.width, c.height).empty())
            continue; // reported by the format test
        EXPECT_GE(colours(bytes, c.width, c.height).size(), 6u) << c.name << " is nearly blank";
        EXPECT_TRUE(seen.insert(bytes).second) << c.name << " repeats another picture";
    }
}

// The hicolor tree the window and the desktop entry take the icon from: a PNG of each size.
TEST(MediaAssets, TheIconIsAPngOfEverySize) {
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string n = std::to_string(size);
        const auto png = read_file(game_dir + "/icons/" + n + "x" + n + "/apps/verusora.png");
        SCOPED_TRACE(n);
        // The signature takes 8 bytes and the first chunk, IHDR, 25. Width and height start at 16
        // and 20, after the chunk's length and name.
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(be(png, 0, 4), 0x89504E47u); // \x89PNG
        EXPECT_EQ(be(png, 16, 4), static_cast<uint32_t>(size));
        EXPECT_EQ(be(png, 20, 4), static_cast<uint32_t>(size));
    }
}

TEST(MediaAssets, EverySoundIsA16BitPcmWave) {
    for (const auto& s : sounds) EXPECT_EQ(wav_problem(game_dir + "/dat/" + s), "") << s;
}

TEST(MediaAssets, EveryPieceIsAStandardMidiFileWithNotes) {
    for (const auto& m : music()) EXPECT_EQ(midi_problem(game_dir + "/dat/" + m), "") << m;
}

TEST(MediaAssets, PiecesAreDistinct) {
    // Whole files are compared. Two missing pieces would both read as empty, so the second would
    // be reported as a repeat.
    std::set<std::vector<uint8_t>> seen;
    for (const auto& m : music())
        EXPECT_TRUE(seen.insert(read_file(game_dir + "/dat/" + m)).second) << m;
}

TEST(MediaAssets, ChecksRejectBrokenFiles) {
    const std::string dir = ::testing::TempDir();
    auto write = [&](const std::string& name, std::vector<uint8_t> bytes) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(dir + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return dir + name;
    };
    // A good picture with its size changed, and a picture of the wrong depth.
    auto good = read_file(game_dir + "/cg/unit0.bmp");
    // The unchanged picture has to pass first; otherwise the refusals below would prove nothing.
    ASSERT_EQ(bmp_problem(write("good.bmp", good), 64, 64), "");
    EXPECT_NE(bmp_problem(write("good.bmp", good), 64, 63), "");
    auto deep = good;
    // Byte 28 is the low byte of the bits per pixel, so this turns 24 into 32.
    deep[28] = 32;
    EXPECT_NE(bmp_problem(write("deep.bmp", deep), 64, 64), "");
    auto cut = good;
    // The header still states the full length, so half a file is caught by its size field.
    cut.resize(cut.size() / 2);
    EXPECT_NE(bmp_problem(write("cut.bmp", cut), 64, 64), "");
    EXPECT_NE(wav_problem(write("cut.wav", {'R', 'I', 'F', 'F'})), "");
    auto midi = read_file(game_dir + "/dat/claping.mid");
    // The last track now claims one byte more than the file holds.
    midi.pop_back();
    EXPECT_NE(midi_problem(write("cut.mid", midi)), "");
}

// The data files name pictures and music too: the story's scene pictures, portraits and music,
// and the music-box scores among the items (value 77 plays nothing).
std::vector<std::string> lines_of(const std::string& path) {
    // Splits at LF and takes off a CR if there is one. The text stays in its raw bytes, which is
    // enough for comparing codes and opening files.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

TEST(MediaAssets, EveryFileTheEndingStoryNamesExists) {
    const auto lines = lines_of(game_dir + "/dat/story0.dat");
    ASSERT_GE(lines.size(), 512u) << "story0.dat missing";
    int named = 0;
    // Two lines make an entry, the code and its argument. Pictures are looked for in cg/ and music
    // in dat/, while other codes name no file.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string& code = lines[i];
        const std::string& arg = lines[i + 1];
        if (code == "1" || code == "14") {
            ++named;
            EXPECT_TRUE(std::ifstream(game_dir + "/cg/" + arg).good()) << arg;
        } else if (code == "2") {
            ++named;
            EXPECT_TRUE(std::ifstream(game_dir + "/dat/" + arg).good()) << arg;
        }
    }
    // Without this the test would pass if no entry matched a code and nothing had been checked.
    EXPECT_GT(named, 0);
}

TEST(MediaAssets, EveryMusicScoreItemHasItsPiece) {
    const auto lines = lines_of(game_dir + "/dat/item.dat");
    ASSERT_GE(lines.size(), 4u * 1281) << "item.dat missing";
    int scores = 0;
    for (size_t i = 0; i + 3 < lines.size(); i += 4) {
        // An item takes four lines, with its type third and its value fourth. They are compared as
        // text, so record 47 starts at line index 188 and must read exactly 24 to count as a
        // score.
        if (lines[i + 2] != "24" || lines[i + 3] == "77") continue;
        ++scores;
        const std::string name = "mid" + lines[i + 3] + ".mid";
        EXPECT_EQ(midi_problem(game_dir + "/dat/" + name), "") << name;
    }
    EXPECT_GT(scores, 0);
}

} // namespace
