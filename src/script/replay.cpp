/*
 * Plays a recording again and tells whether the game ends in the same state. replay reads the
 * script and its header, compares the digests of the game data, runs the script in a scratch copy
 * of the game folder and compares the final dump with the recorded one. It returns 0 for a match
 * or when there is no state to compare, 1 for a differing state, 2 when a file, the data or the
 * set-up fails, and otherwise the driver's own status.
 */
#include "script/replay.h"

#include "script/data_digest.h"
#include "script/dump.h"
#include "script/output.h"
#include "script/signal_cleanup.h"
#include "state/file_error.h"
#include "state/safe_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace verusora::script {
namespace {

namespace fs = std::filesystem;

struct Recording {
    std::string script;
    fs::path save, dump; // save empty: the game started with no save file
    // Set by a save line even when it says `none`, which tells a game begun without a save from a
    // file that is no recording.
    bool has_save = false;
    std::vector<DataDigest> data;
};

// A recording and its state are text the driver wrote; far below what would hurt to hold.
constexpr std::size_t largest_recording = std::size_t{256} << 20;

// Only a bounded regular file is read: a FIFO or a device named by a recording must not hang
// the replay or fill its memory.
std::string read_all(const fs::path& file, std::size_t limit = largest_recording) {
    try {
        return read_file_bytes(file, limit);
    } catch (const file_error& e) {
        throw std::runtime_error("cannot read " + file.string() + ": " + e.what());
    }
}

// A file the header names: a plain file name, beside the recording, never a path elsewhere.
fs::path beside_recording(const fs::path& recording, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        throw std::runtime_error(recording.string() + " names " + quote_text(name) +
                                 ", not a file beside it");
    return recording.parent_path() / name;
}

Recording read_recording(const fs::path& file) {
    Recording r;
    r.script = read_all(file);
    std::istringstream lines(r.script);
    for (std::string l; std::getline(lines, l);) {
        // getline leaves the carriage return of a CRLF line in place, and it would become part of
        // the file name.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        // The header sits in comment lines, which split_line ignores, so only this loop reads it.
        // The prefixes must match what Recorder::begin writes, and each is seven characters long,
        // hence substr(7).
        if (l.starts_with("# save ")) {
            r.has_save = true;
            if (l.substr(7) != "none") r.save = beside_recording(file, l.substr(7));
        } else if (l.starts_with("# dump "))
            r.dump = beside_recording(file, l.substr(7));
        else if (l.starts_with("# data ")) {
            std::istringstream words(l.substr(7));
            DataDigest d;
            words >> d.file >> d.hex;
            r.data.push_back(d);
        }
    }
    if (!r.has_save || r.data.empty())
        throw std::runtime_error(file.string() + " is not a recording (no save or data lines)");
    return r;
}

fs::path make_scratch_folder() {
    // mkdtemp overwrites the six X in place, so afterwards the string holds the name of the folder
    // made.
    std::string pattern = (fs::temp_directory_path() / "verusora-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    return pattern;
}

// A folder of its own, removed when the replay ends, by a quit signal too.
struct Scratch {
    // Members are built in the order they are declared, so dir must stay ahead of removed, which
    // is made from it.
    Scratch() : dir(make_scratch_folder()), removed(dir) {}
    fs::path dir;
    RemovedOnSignal removed;
};

// The copied dat/10.wav is the save in the game folder as it is now. It is replaced by the
// recorded save, or removed if there was none, so that the replay starts where the recording did.
void lay_out(const fs::path& game_dir, const fs::path& save, const fs::path& scratch) {
    for (const char* sub : {"dat", "cg"})
        fs::copy(game_dir / sub, scratch / sub, fs::copy_options::recursive);
    if (save.empty()) {
        fs::remove(scratch / "dat" / "10.wav");
    } else {
        std::ofstream copy(scratch / "dat" / "10.wav", std::ios::binary | std::ios::trunc);
        copy << read_all(save, max_text_file_bytes);
        // The stream reports a failed write only through its state, and flushing brings a full
        // disk to light before the game reads half a save.
        if (!copy.flush()) throw std::runtime_error("cannot copy the recorded save");
    }
}

} // namespace

std::string dump_difference(const std::string& recorded, const std::string& replayed) {
    std::istringstream a(recorded), b(replayed);
    std::string la, lb;
    while (true) {
        bool more_a = static_cast<bool>(std::getline(a, la));
        bool more_b = static_cast<bool>(std::getline(b, lb));
        if (!more_a && !more_b) return {};
        if (!more_a) la = "(nothing)";
        if (!more_b) lb = "(nothing)";
        // The flags are tested besides the texts, so a real line reading `(nothing)` does not
        // match an end of text. If the recorded text has one more line `b`, the result is
        // `recorded: b / replayed: (nothing)`.
        if (la != lb || !more_a || !more_b) {
            std::string difference = "recorded: ";
            difference += la;
            difference += " / replayed: ";
            difference += lb;
            return difference;
        }
    }
}

int replay(const fs::path& recording, Options options, std::ostream& out, std::ostream& log) {
    Recording r;
    try {
        r = read_recording(recording);
    } catch (const std::exception& e) {
        log << "verusora-script: " << e.what() << '\n';
        return 2;
    }
    std::string diff = digest_difference(r.data, data_digest(options.game_dir));
    if (!diff.empty()) {
        log << "verusora-script: the game folder's data differ from the recording's: " << diff
            << '\n';
        return 2;
    }
    int status = 0;
    std::string replayed;
    try {
        // Declared before the driver and so destroyed after it: the folder stays until the game
        // using it is gone. The dump has to be taken inside this block too, while the driver still
        // lives.
        Scratch scratch;
        lay_out(options.game_dir, r.save, scratch.dir);
        options.game_dir = scratch.dir;
        options.replaying = true;
        Driver driver(std::move(options), out, log);
        status = driver.run(r.script);
        std::ostringstream state;
        dump(driver.game(), state);
        replayed = state.str();
    } catch (const std::exception& e) {
        log << "verusora-script: " << e.what() << '\n';
        return 2;
    }
    // A run that failed has no final state worth comparing.
    if (status != 0) return status;
    if (r.dump.empty() || !fs::exists(r.dump)) {
        out << "replay: played to the end; the recording has no final state to compare\n";
        return 0;
    }
    std::string recorded;
    try {
        recorded = read_all(r.dump);
    } catch (const std::exception& e) {
        log << "verusora-script: " << e.what() << '\n';
        return 2;
    }
    std::string difference = dump_difference(recorded, replayed);
    if (!difference.empty()) {
        out << "replay: the state differs from the recording: " << difference << '\n';
        return 1;
    }
    out << "replay: the state matches the recording\n";
    return 0;
}

} // namespace verusora::script
