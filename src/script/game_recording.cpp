/*
 * Records a game while it is played, as three files with one stem: the script, a copy of the save
 * and a dump of the state. The constructor makes room, copies the save, writes the header and then
 * hooks into the game and the tap, which feed the recorder from there on. finish, which the
 * destructor also calls, unhooks and writes the closing state, while drop gives up and deletes all
 * three. Free functions name new recordings and prune old ones.
 */
#include "script/game_recording.h"

#include "script/dump.h"

#include <algorithm>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <string>
#include <sys/statvfs.h>
#include <vector>

namespace verusora::script {
namespace {

namespace fs = std::filesystem;

constexpr const char* script_ending = ".vs";

// "2026-12-18_231500.vs" -> "2026-12-18_231500" + ending
fs::path beside(const fs::path& script, const char* ending) {
    // Only the last extension is replaced, so `a.vs` with ".10.wav" becomes `a.10.wav`.
    fs::path p = script;
    p.replace_extension();
    p += ending;
    return p;
}

// The recordings of the folder by their scripts, oldest first (the names are dates and times).
std::vector<fs::path> scripts_in(const fs::path& folder) {
    std::vector<fs::path> scripts;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == script_ending) scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

void remove_recording(const fs::path& script) {
    // Errors are ignored: a recording may lack its save copy or its dump, and the other files
    // should still go.
    std::error_code ec;
    for (const char* ending : {script_ending, ".10.wav", ".dump"})
        fs::remove(beside(script, ending), ec);
}

// How often the room left is looked at while the game plays.
constexpr int64_t inputs_between_looks = 50;

} // namespace

std::uintmax_t disk_free_bytes(const fs::path& folder) {
    // A folder that cannot be examined counts as having no room. f_bavail counts blocks of
    // f_frsize bytes, so 1000 blocks of 4096 give 4096000; the cast comes first so that the
    // product is formed in the wide type.
    struct statvfs st {};
    if (::statvfs(folder.c_str(), &st) != 0) return 0;
    return static_cast<std::uintmax_t>(st.f_bavail) * st.f_frsize;
}

GameRecording::GameRecording(Game& g, PlatformTap& tap, const fs::path& script_file,
                             const fs::path& save_file, uint64_t seed, RecordingRoom room)
    : g_(g), tap_(tap), script_(script_file), dump_(beside(script_file, ".dump")),
      save_copy_(beside(script_file, ".10.wav")), room_(std::move(room)), recorder_(out_) {
    std::error_code ec;
    const fs::path folder = script_.parent_path();
    fs::create_directories(folder, ec);
    // Room for this one, made from the oldest; without it, no recording.
    std::vector<fs::path> older = scripts_in(folder);
    // Free space is measured again after each removal, so no more goes than needed. With reserve
    // 100, expected 20 and 90 free, two old recordings of 15 each are removed, and at 120 the loop
    // stops.
    for (auto it = older.begin();
         room_.free_bytes(folder) < room_.reserve + room_.expected && it != older.end(); ++it)
        remove_recording(*it);
    if (room_.free_bytes(folder) < room_.reserve + room_.expected)
        throw std::runtime_error("the disk is nearly full, and the save comes first");
    RecordingHeader h;
    h.seed = seed;
    h.date = tap.today();
    h.dump_file = dump_.filename().string();
    h.data = data_digest(g.game_dir);
    if (fs::is_regular_file(save_file, ec)) {
        fs::copy_file(save_file, save_copy_, fs::copy_options::overwrite_existing, ec);
        // The destructor does not run when a constructor throws, so the files begun so far are
        // removed by hand before each throw from here on.
        if (ec) {
            fs::remove(save_copy_, ec);
            throw std::runtime_error("cannot copy the save to " + save_copy_.string());
        }
        h.save_file = save_copy_.filename().string();
    } else {
        h.save_file = "none";
    }
    out_.open(script_, std::ios::binary | std::ios::trunc);
    if (!out_) {
        remove_recording(script_);
        throw std::runtime_error("cannot write " + script_.string());
    }
    recorder_.begin(h);
    // The hooks come last: the header is then ahead of the first input, and a constructor that
    // throws has left no hook pointing at this object.
    g.on_served = [this](const ServedInput& s) { served(s); };
    tap.answered = [this](bool yes) { recorder_.answer(yes); };
}

GameRecording::~GameRecording() {
    finish();
}

void GameRecording::served(const ServedInput& s) {
    recorder_.served(g_, s);
    // Asking the disk at each input would be wasteful, so the stream and the free space are looked
    // at on the 50th, the 100th and so on. Only reserve is compared here, as the part set aside
    // for this recording is meant to be used up.
    if (++inputs_ % inputs_between_looks != 0) return;
    if (!out_) return drop("it could not be written");
    if (room_.free_bytes(script_.parent_path()) < room_.reserve)
        drop("the disk is nearly full, and the save comes first");
}

void GameRecording::untap() {
    g_.on_served = nullptr;
    tap_.answered = nullptr;
}

void GameRecording::drop(const char* why) {
    untap();
    out_.close();
    remove_recording(script_);
    // With finished_ set, a later finish, checkpoint or destructor does nothing and cannot bring
    // the deleted files back.
    dropped_ = true;
    finished_ = true;
    std::cerr << "verusora: this game's recording is dropped: " << why << '\n';
}

void GameRecording::finish() {
    if (finished_) return;
    finished_ = true;
    // Unhooked before the stream closes, so that no input is sent to a closed file. The failure
    // test waits until after close, which writes out what was still buffered.
    untap();
    recorder_.flush();
    out_.close();
    if (out_.fail()) return drop("it could not be written");
    std::ofstream state(dump_, std::ios::binary | std::ios::trunc);
    dump(g_, state);
    state.close();
    if (!state) drop("its end could not be written");
}

// Brings the files up to date while the recording goes on: the hooks stay, and each later
// checkpoint or finish overwrites the state.
void GameRecording::checkpoint() {
    if (finished_) return;
    recorder_.flush();
    out_.flush();
    std::ofstream state(dump_, std::ios::binary | std::ios::trunc);
    dump(g_, state);
}

fs::path new_recording_file(const fs::path& folder) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H%M%S", &local);
    fs::path file = folder / (std::string(stamp) + script_ending);
    std::error_code ec;
    // Two recordings within one second get different names: the second ends in `_2.vs`. It also
    // sorts after the first, since '.' comes before '_'.
    for (int n = 2; fs::exists(file, ec); ++n)
        file = folder / (std::string(stamp) + "_" + std::to_string(n) + script_ending);
    return file;
}

void prune_recordings(const fs::path& folder, std::size_t keep) {
    std::vector<fs::path> scripts = scripts_in(folder);
    // With 5 scripts and keep 3, the indices 0 and 1 go, the oldest two. Adding keep to i instead
    // of subtracting it from the size avoids wrapping below zero when there are fewer scripts than
    // keep.
    for (std::size_t i = 0; i + keep < scripts.size(); ++i) remove_recording(scripts[i]);
    // A save copy or a state whose script is gone belongs to a recording that failed.
    std::error_code ec;
    // Collected first and removed after the loop, because it is unspecified whether an iterator
    // sees changes made to the folder while it runs.
    std::vector<fs::path> orphans;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        for (const std::string ending : {".10.wav", ".dump"})
            if (name.size() > ending.size() && name.ends_with(ending) &&
                !fs::exists(folder / (name.substr(0, name.size() - ending.size()) + script_ending),
                            ec))
                orphans.push_back(e.path());
    }
    for (const fs::path& p : orphans) fs::remove(p, ec);
}

} // namespace verusora::script
