#pragma once
// Sound whose module loads and whose device opens on a worker thread, off the way to the first
// frame. Until it is open, sound effects are dropped and the music asked for is remembered, to
// start once it is. Without the module or a device the game is silent.

#include "qt/sound_port.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace verusora {

class LateSound : public QObject {
  public:
    LateSound(); // starts loading the sound module and opening the device
    // The module from the first of these files that loads.
    explicit LateSound(std::vector<std::filesystem::path> module_places);
    ~LateSound() override;
    LateSound(const LateSound&) = delete;
    LateSound& operator=(const LateSound&) = delete;

    bool opening() const { return opening_; }
    void play_wave(int channel, const std::filesystem::path& file);
    void play_music(const std::filesystem::path& file);
    void stop_music();
    // Kept while opening and applied once open.
    void set_volumes(int music, int effects);
    void set_music_paused(bool paused);

    std::function<void()> on_music_end;

  private:
    void opened(SoundPort* sound); // null: no module

    // Shared with the worker: a view that is gone takes no device.
    struct Handover {
        std::mutex m;
        bool abandoned = false;
    };
    std::shared_ptr<Handover> handover_ = std::make_shared<Handover>();
    std::unique_ptr<SoundPort> sound_;
    bool opening_ = true;
    std::optional<std::filesystem::path> music_; // asked for while opening; empty: stopped
    std::optional<std::pair<int, int>> volumes_;
    std::optional<bool> paused_;
};

} // namespace verusora
