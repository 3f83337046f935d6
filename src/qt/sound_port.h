#pragma once
// What the desktop asks of its sound. SDL and its mixer sit in a module of their own, loaded
// on a worker thread, so that starting the game does not link them on the way to the first
// frame; the module hands out one of these.

#include <filesystem>
#include <functional>

namespace verusora {

class SoundPort {
  public:
    virtual ~SoundPort() = default;
    virtual void play_wave(int channel, const std::filesystem::path& file) = 0;
    virtual void play_music(const std::filesystem::path& file) = 0;
    virtual void stop_music() = 0;
    // The player's volumes, 0..100, for the music and for the effects' channels.
    virtual void set_volumes(int music, int effects) = 0;
    // Holds the music where it is (the window lost focus) or lets it go on.
    virtual void set_music_paused(bool paused) = 0;

    // Called on the main thread when the current piece reached its end by itself.
    std::function<void()> on_music_end;
};

// The module's entry points, exported under these names with C linkage.
inline constexpr const char* sound_module_file = "libverusora_sound.so";
using open_sound_device_fn = bool (*)();           // any thread; it may take long
using close_sound_device_fn = void (*)();          // undoes an open nobody took over
using end_sound_thread_fn = void (*)();            // the opening thread gives back SDL's data
using make_sound_fn = SoundPort* (*)(bool opened); // the main thread, with what the open said

} // namespace verusora
