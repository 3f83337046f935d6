/*
 * Hashes the files of the game's dat folder and compares two such lists. data_digest leaves out
 * the save and sorts by name, since a directory is listed in no fixed order; digest_difference
 * then looks files up by name and reports the first mismatch.
 */
#include "script/data_digest.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace verusora::script {
namespace {

bool is_save(const std::string& name) {
    return name.starts_with("10.wav");
}

std::string fnv1a_hex(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    uint64_t h = 0xcbf29ce484222325ull;
    char buf[65536];
    // The last, short read fails but still delivers bytes: a file of 70000 bytes comes as 65536
    // and then 4464, so gcount keeps the loop going for that remainder.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            h ^= static_cast<unsigned char>(buf[i]);
            h *= 0x100000001b3ull;
        }
        if (!in) break;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

auto named(const std::string& file) {
    // The predicate holds a reference to the name, so it must be used while that string lives, as
    // both calls below do.
    return [&file](const DataDigest& d) { return d.file == file; };
}

} // namespace

std::vector<DataDigest> data_digest(const std::filesystem::path& game_dir) {
    std::vector<DataDigest> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(game_dir / "dat", ec)) {
        std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || is_save(name)) continue;
        out.push_back({"dat/" + name, fnv1a_hex(entry.path())});
    }
    std::sort(out.begin(), out.end(),
              [](const DataDigest& a, const DataDigest& b) { return a.file < b.file; });
    return out;
}

std::string digest_difference(const std::vector<DataDigest>& recorded,
                              const std::vector<DataDigest>& here) {
    for (const DataDigest& r : recorded) {
        auto h = std::find_if(here.begin(), here.end(), named(r.file));
        if (h == here.end()) return r.file + " is missing";
        if (h->hex != r.hex) return r.file + " differs from the recorded game's";
    }
    // The loop above finds missing and changed files; this one finds those that only the folder
    // has.
    for (const DataDigest& h : here)
        if (std::find_if(recorded.begin(), recorded.end(), named(h.file)) == recorded.end())
            return h.file + " was not there when the game was recorded";
    return {};
}

} // namespace verusora::script
