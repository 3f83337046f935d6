#pragma once
// Sound effects and music through SDL2_mixer: three channels, a wave on channel 0 or 1
// overlapping the other, and MIDI music through FluidSynth with the system's General MIDI
// soundfont. Without an audio device or a soundfont it stays silent; file errors are silent.

#include "qt/sound_port.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace verusora {

class SdlSound : public QObject, public SoundPort {
  public:
    SdlSound();
    // `device_open`: what open_device() returned, perhaps on another thread.
    explicit SdlSound(bool device_open);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Opening the device may take long (without one SDL waits for its device watch to end);
    // any thread may do it. close_device undoes it where no SdlSound took it over.
    static bool open_device();
    static void close_device();
    // A thread of our own that called SDL gives back SDL's data for it before it ends.
    static void end_thread();

    bool audio_open() const { return open_; }
    bool music_possible() const { return open_ && !soundfont_.empty(); }

    void play_wave(int channel, const std::filesystem::path& file) override;
    void play_music(const std::filesystem::path& file) override;
    void stop_music() override;
    void set_volumes(int music, int effects) override;
    void set_music_paused(bool paused) override;

  private:
    static void music_finished(); // SDL's audio thread
    void halt_music();
    void apply_levels();

    // Seamless replay: the mixer repeats a piece by itself, a count of the frames it mixes
    // tells when a round ends, and the end notice goes out then (see sdl_sound.cpp).
    static void count_frames(int channel, void* stream, int bytes, void* self); // audio thread
    bool start_rounds(const std::filesystem::path& file);
    bool replay_within_notice(const std::filesystem::path& file);
    void round_ended(uint64_t piece);

    bool open_ = false;
    std::string soundfont_;
    std::map<std::filesystem::path, Mix_Chunk*> waves_; // kept: a channel may still play one
    Mix_Music* music_ = nullptr;
    int music_volume_ = 100, effects_volume_ = 100;
    bool music_paused_ = false;
    std::atomic<uint64_t> piece_{0};   // bumped by every play and stop
    std::atomic<bool> halting_{false}; // our own halt, not an end of the piece

    int frame_bytes_ = 4, frames_per_second_ = 44100;
    std::filesystem::path music_file_;
    std::atomic<uint64_t> counted_piece_{0}; // the piece whose rounds are counted, 0: none
    std::atomic<uint64_t> round_frames_{1};
    std::atomic<uint64_t> mixed_frames_{0};
    bool in_notice_ = false; // the rules are answering an end notice
    bool replayed_ = false;  // ... and asked for the same piece again
};

} // namespace verusora
