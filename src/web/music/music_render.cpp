// Renders each MIDI piece of the game once through FluidSynth with the game's soundfont, as the
// desktop's synthesiser plays it, for the browser, which has none: one lap of the piece, up to
// the moment the file ends (where the desktop starts it again), as WAV handed to the MP3
// encoder. pieces.json tells the page each lap's length in samples, so it loops the decoded
// piece sample for sample and hears its end when the desktop would.
//
//   music_render OUT_DIR SOUNDFONT LAME DAT_DIR

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The synthesiser, the WAV header and pieces.json all take this one value, so a lap's count and
// its sound agree.
constexpr int rate = 44100;
// Frames rendered between two looks at the player's status, so each lap's length is a multiple of
// 64.
constexpr int block = 64;

// samples counts stereo frames, half the interleaved values; name keeps the file's extension.
struct Lap {
    std::string name;
    long long samples = 0;
};

// Low byte first whatever the machine's order, as WAV wants it: 0x1234 goes out as 34 12.
void put16(std::ofstream& out, uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}

void put32(std::ofstream& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

void write_wav(const fs::path& file, const std::vector<int16_t>& frames) {
    std::ofstream out(file, std::ios::binary);
    const auto bytes = static_cast<uint32_t>(frames.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the
    // data chunk's head, then the samples.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 2);
    put32(out, rate);
    // Bytes a second: two channels of two bytes make 4 a frame, so 176400.
    put32(out, rate * 4);
    put16(out, 4);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    out.write(reinterpret_cast<const char*>(frames.data()), static_cast<std::streamsize>(bytes));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

class Synth {
  public:
    explicit Synth(const std::string& soundfont) {
        fluid_settings_setnum(settings_, "synth.sample-rate", rate);
        fluid_settings_setnum(settings_, "synth.gain", 0.5);
        // The player's clock advances with the samples rendered, not with real time, so a lap
        // renders as fast as the machine can and its length doesn't depend on the load.
        fluid_settings_setstr(settings_, "player.timing-source", "sample");
        synth_ = new_fluid_synth(settings_);
        if (!synth_ || fluid_synth_sfload(synth_, soundfont.c_str(), 1) == FLUID_FAILED)
            throw std::runtime_error("cannot load the soundfont " + soundfont);
    }
    ~Synth() {
        // The synthesiser goes first, as it uses the settings.
        if (synth_) delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    // One lap, interleaved 16-bit stereo.
    std::vector<int16_t> render(const fs::path& midi) {
        // One synthesiser renders piece after piece: without the reset, notes and controllers left
        // by the last would sound in the next.
        fluid_synth_system_reset(synth_);
        std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(synth_),
                                                                          &delete_fluid_player);
        if (!player || fluid_player_add(player.get(), midi.c_str()) != FLUID_OK ||
            fluid_player_play(player.get()) != FLUID_OK)
            throw std::runtime_error("cannot play " + midi.string());
        std::vector<int16_t> frames;
        int16_t buf[block * 2];
        // Rendering ends with the player, not with the sound: notes still ringing then are cut, as
        // the lap restarts there.
        while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
            // Left fills the even places of buf and right the odd ones.
            fluid_synth_write_s16(synth_, block, buf, 0, 2, buf, 1, 2);
            frames.insert(frames.end(), std::begin(buf), std::end(buf));
            // Two values a frame for 900 seconds, 79380000 in all; a piece that never ended would
            // otherwise fill the memory.
            if (frames.size() > static_cast<std::size_t>(rate) * 2 * 900)
                throw std::runtime_error(midi.string() + " plays for over a quarter of an hour");
        }
        return frames;
    }

  private:
    fluid_settings_t* settings_ = new_fluid_settings();
    fluid_synth_t* synth_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: music_render OUT_DIR SOUNDFONT LAME DAT_DIR\n");
        return 2;
    }
    const fs::path out_dir = argv[1];
    const std::string soundfont = argv[2], lame = argv[3];
    std::vector<fs::path> pieces;
    for (const auto& e : fs::directory_iterator(argv[4]))
        if (e.path().extension() == ".mid") pieces.push_back(e.path());
    // A directory is listed in no fixed order; sorting keeps pieces.json the same from run to run.
    std::sort(pieces.begin(), pieces.end());
    fs::create_directories(out_dir);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    // Sized before the threads start: each index goes to one worker, which writes only that slot,
    // so the laps need no lock.
    std::vector<Lap> laps(pieces.size());
    std::atomic<std::size_t> next{0};
    std::mutex failure_lock;
    std::string failure;
    auto work = [&] {
        try {
            Synth synth(soundfont);
            for (std::size_t i = next++; i < pieces.size(); i = next++) {
                const std::vector<int16_t> frames = synth.render(pieces[i]);
                const std::string stem = pieces[i].stem().string();
                const fs::path wav = out_dir / (stem + ".wav");
                write_wav(wav, frames);
                const std::string command = "'" + lame + "' --quiet -V 6 --noreplaygain '" +
                                            wav.string() + "' '" +
                                            (out_dir / (stem + ".mp3")).string() + "'";
                if (std::system(command.c_str()) != 0)
                    throw std::runtime_error("the encoder failed on " + wav.string());
                fs::remove(wav);
                // Counted from the rendered frames, since an MP3 encoder pads the sound it stores:
                // 88200 values are 44100 samples, one second.
                laps[i] = {pieces[i].filename().string(),
                           static_cast<long long>(frames.size() / 2)};
            }
        } catch (const std::exception& e) {
            std::lock_guard<std::mutex> hold(failure_lock);
            failure = e.what();
            // Leaves the other workers no index to take, so they stop after the piece in hand.
            next = pieces.size();
        }
    };
    std::vector<std::thread> pool;
    // hardware_concurrency may answer 0, which still gives one thread; 16 cores give four.
    const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    if (!failure.empty()) {
        std::fprintf(stderr, "music_render: %s\n", failure.c_str());
        return 1;
    }
    // Written under another name, closed to flush it, then renamed: a run broken off while writing
    // leaves the old pieces.json as it was.
    std::ofstream json(out_dir / "pieces.json.new");
    json << "{\"rate\": " << rate << ", \"laps\": {";
    for (std::size_t i = 0; i < laps.size(); ++i)
        json << (i ? ", " : "") << '"' << laps[i].name << "\": " << laps[i].samples;
    json << "}}\n";
    json.close();
    fs::rename(out_dir / "pieces.json.new", out_dir / "pieces.json");
    return 0;
}
