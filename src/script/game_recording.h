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
#include <functional>

namespace verusora::script {

// The free bytes of the file system that holds the folder (0 when it cannot be told).
std::uintmax_t disk_free_bytes(const std::filesystem::path& folder);

// The player's save comes before any recording: a recording starts only with room to spare
// (the oldest recordings pruned for it first) and is dropped, its files removed, once the disk
// runs short, so that a save never fails for its sake.
struct RecordingRoom {
    std::function<std::uintmax_t(const std::filesystem::path&)> free_bytes = disk_free_bytes;
    std::uintmax_t reserve = std::uintmax_t{1} << 20;    // always left free for the save
    std::uintmax_t expected = std::uintmax_t{256} << 10; // what one recording may grow to
};

class GameRecording {
  public:
    // Starts before the game's start-up: copies the save, writes the header and taps the
    // game's input and its Yes/No answers. Throws std::runtime_error when the files cannot be
    // made or the disk has no room to spare; then no file of it is left.
    GameRecording(Game& g, PlatformTap& tap, const std::filesystem::path& script_file,
                  const std::filesystem::path& save_file, uint64_t seed, RecordingRoom room = {});
    ~GameRecording();
    GameRecording(const GameRecording&) = delete;
    GameRecording& operator=(const GameRecording&) = delete;

    // The game has ended: the ticks held back and the final state are written.
    void finish();
    // The same while the game plays on, between two inputs: the files then replay to this
    // moment (a page hands them out before its game has ended).
    void checkpoint();
    const std::filesystem::path& script_file() const { return script_; }
    // The disk ran short (or a write failed): the recording stopped and its files are gone.
    bool dropped() const { return dropped_; }

  private:
    void served(const ServedInput& s);
    void drop(const char* why);
    void untap();

    Game& g_;
    PlatformTap& tap_;
    std::filesystem::path script_, dump_, save_copy_;
    RecordingRoom room_;
    std::ofstream out_;
    Recorder recorder_;
    int64_t inputs_ = 0;
    bool finished_ = false, dropped_ = false;
};

// A new recording's script file in `folder`, named by the local date and time.
std::filesystem::path new_recording_file(const std::filesystem::path& folder);
// Removes all but the newest `keep` recordings of the folder, with their save and state, and
// the save copies and states whose recording is gone.
void prune_recordings(const std::filesystem::path& folder, std::size_t keep);

} // namespace verusora::script
