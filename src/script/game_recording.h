#pragma once
// A running game recorded into a folder of recordings: the script of what the player did,
// the save it started from beside it, and the state it ended in, written when it ends.

#include "script/platform_tap.h"
#include "script/recorder.h"
#include "shell/game.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace verusora::script {

class GameRecording {
  public:
    // Starts before the game's start-up: copies the save, writes the header and taps the
    // game's input and its Yes/No answers. Throws std::runtime_error when the files cannot be
    // made.
    GameRecording(Game& g, PlatformTap& tap, const std::filesystem::path& script_file,
                  const std::filesystem::path& save_file, uint64_t seed);
    ~GameRecording();
    GameRecording(const GameRecording&) = delete;
    GameRecording& operator=(const GameRecording&) = delete;

    // The game has ended: the ticks held back and the final state are written.
    void finish();
    // The same while the game plays on, between two inputs: the files then replay to this
    // moment (a page hands them out before its game has ended).
    void checkpoint();
    const std::filesystem::path& script_file() const { return script_; }

  private:
    Game& g_;
    PlatformTap& tap_;
    std::filesystem::path script_, dump_;
    std::ofstream out_;
    Recorder recorder_;
    bool finished_ = false;
};

// A new recording's script file in `folder`, named by the local date and time.
std::filesystem::path new_recording_file(const std::filesystem::path& folder);
// Removes all but the newest `keep` recordings of the folder, with their save and state.
void prune_recordings(const std::filesystem::path& folder, std::size_t keep);

} // namespace verusora::script
