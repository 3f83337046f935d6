#pragma once
// Writes a game as it is played into a scenario script that the driver can play back: each
// input the core served, the answers of its boxes before it, and the timer ticks between
// inputs, in the order they ran, so that the same seed gives the same draws.

#include "script/data_digest.h"
#include "shell/game.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace verusora::script {

struct RecordingHeader {
    uint64_t seed = 1;
    Date date;
    std::string save_file; // the save the game started from, beside the script
    std::string dump_file; // the state when the game ended, beside the script
    std::vector<DataDigest> data;
};

class Recorder {
  public:
    explicit Recorder(std::ostream& out) : out_(out) {}

    // The header and the set-up lines, up to `start`.
    void begin(const RecordingHeader& h);
    // A Yes/No box was answered; it is written before the input that raised it.
    void answer(bool yes) { answers_.push_back(yes); }
    void served(const Game& g, const ServedInput& s);
    // Writes the ticks still held back.
    void flush();

  private:
    void line(const std::string& text);
    std::string name_of(const Game& g, const ServedInput& s) const;

    std::ostream& out_;
    std::vector<bool> answers_;
    // The ticks held back to be written as runs, as indices into the timers' names: a tick
    // costs no string while the game idles.
    std::vector<uint16_t> ticks_;
    using TimerName = std::pair<const Timer*, std::string>;
    std::vector<TimerName> timer_names_;
};

// Runs of ticks in the driver's words: "tick Timer2 5", "ticks 7 Timer2 Timer7".
// `ticks` are indices into `names`.
std::vector<std::string> tick_lines(const std::vector<uint16_t>& ticks,
                                    const std::vector<std::string>& names);
std::vector<std::string> tick_lines(const std::vector<std::string>& ticks);

} // namespace verusora::script
