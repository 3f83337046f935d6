#pragma once
// A digest of the game folder's data files, so that a recording is played back only on the
// data it was made with. The save and its backups are the player's, not data.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace verusora::script {

struct DataDigest {
    std::string file; // relative to the game folder: "dat/item.dat"
    std::string hex;  // FNV-1a 64 of its bytes
};

// Every regular file of dat/ but the save, sorted by name.
std::vector<DataDigest> data_digest(const std::filesystem::path& game_dir);

// The first difference between what a recording was made on and a folder's data, in words;
// empty when they agree.
std::string digest_difference(const std::vector<DataDigest>& recorded,
                              const std::vector<DataDigest>& here);

} // namespace verusora::script
