// The game's sound effects, synthesised as 16-bit mono PCM.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace media {

constexpr int sample_rate = 22050;

struct Sound {
    std::string name; // file name in dat/
    std::vector<int16_t> samples;
};

std::vector<Sound> all_sounds();
// A RIFF/WAVE file holding the samples; false on an I/O failure.
bool write_wav(const std::vector<int16_t>& samples, const std::string& path);

} // namespace media
