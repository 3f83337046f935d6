#include "script/game_recording.h"

#include "script/dump.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace verusora::script {
namespace {

namespace fs = std::filesystem;

constexpr const char* script_ending = ".vs";

// "2026-12-18_231500.vs" -> "2026-12-18_231500" + ending
fs::path beside(const fs::path& script, const char* ending) {
    fs::path p = script;
    p.replace_extension();
    p += ending;
    return p;
}

} // namespace

GameRecording::GameRecording(Game& g, PlatformTap& tap, const fs::path& script_file,
                             const fs::path& save_file, uint64_t seed)
    : g_(g), tap_(tap), script_(script_file), dump_(beside(script_file, ".dump")), recorder_(out_) {
    std::error_code ec;
    fs::create_directories(script_.parent_path(), ec);
    RecordingHeader h;
    h.seed = seed;
    h.date = tap.today();
    h.dump_file = dump_.filename().string();
    h.data = data_digest(g.game_dir);
    fs::path save_copy = beside(script_, ".10.wav");
    if (fs::is_regular_file(save_file, ec)) {
        fs::copy_file(save_file, save_copy, fs::copy_options::overwrite_existing, ec);
        if (ec) throw std::runtime_error("cannot copy the save to " + save_copy.string());
        h.save_file = save_copy.filename().string();
    } else {
        h.save_file = "none";
    }
    out_.open(script_, std::ios::binary | std::ios::trunc);
    if (!out_) throw std::runtime_error("cannot write " + script_.string());
    recorder_.begin(h);
    g.on_served = [this](const ServedInput& s) { recorder_.served(g_, s); };
    tap.answered = [this](bool yes) { recorder_.answer(yes); };
}

GameRecording::~GameRecording() {
    finish();
}

void GameRecording::finish() {
    if (finished_) return;
    finished_ = true;
    g_.on_served = nullptr;
    tap_.answered = nullptr;
    recorder_.flush();
    out_.close();
    std::ofstream state(dump_, std::ios::binary | std::ios::trunc);
    dump(g_, state);
}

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
    for (int n = 2; fs::exists(file, ec); ++n)
        file = folder / (std::string(stamp) + "_" + std::to_string(n) + script_ending);
    return file;
}

void prune_recordings(const fs::path& folder, std::size_t keep) {
    std::vector<fs::path> scripts;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == script_ending) scripts.push_back(e.path());
    // The names are dates and times: their order is the recordings' order.
    std::sort(scripts.begin(), scripts.end());
    if (scripts.size() <= keep) return;
    for (std::size_t i = 0; i + keep < scripts.size(); ++i)
        for (const char* ending : {script_ending, ".10.wav", ".dump"})
            fs::remove(beside(scripts[i], ending), ec);
}

} // namespace verusora::script
