// A fuzzed save in a real game: the input becomes the game folder's save, the game starts and
// continues from it, and plays a dozen random legal actions (drawn from a hash of the
// input, so a finding replays); then the status refresh, and the record it would save must load
// again. VERUSORA_GAME_DIR names the built game folder; each process plays in its own copy.
#include "fuzz_target.h"
#include "script/soak.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

using namespace verusora;

namespace {

std::filesystem::path game_dir;

struct RemoveAtExit {
    ~RemoveAtExit() {
        std::error_code ec;
        if (!game_dir.empty()) std::filesystem::remove_all(game_dir, ec);
    }
} remove_at_exit;

uint64_t fnv1a(const uint8_t* data, size_t size) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* built = std::getenv("VERUSORA_GAME_DIR");
    if (!built) fuzz::finding("VERUSORA_GAME_DIR must name the built game folder");
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    game_dir = base / ("verusora-state-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(game_dir, ec);
    std::filesystem::create_directories(game_dir);
    for (const char* sub : {"dat", "cg"})
        std::filesystem::copy(std::filesystem::path(built) / sub, game_dir / sub,
                              std::filesystem::copy_options::recursive);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream save(game_dir / "dat" / "10.wav", std::ios::binary | std::ios::trunc);
        save.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    script::SoakOptions o;
    o.actions = 12;
    o.seed = fnv1a(data, size) >> 1; // a seed a script can write
    o.opening = {"click Button39"};
    o.check_each = false;
    o.longest_wait_ms = 50; // long waits replay the timers for seconds: fewer inputs an hour
    std::ostringstream events, report;
    script::Options options;
    options.game_dir = game_dir;
    script::Driver driver(options, events, events);
    if (script::run_soak(driver, events, o, report) != 0) {
        std::cerr << report.str();
        fuzz::finding("the game failed on a fuzzed save");
    }
    return 0;
}
