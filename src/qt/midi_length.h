#pragma once
// The playing time of a Standard MIDI File, from its tempo map to the last track's end, so the
// front end knows when a piece that the mixer repeats by itself has gone round once.

#include <cstdint>
#include <filesystem>
#include <span>

namespace verusora {

// Seconds from the start to the end of the longest track; 0 for a file that is not a readable
// MIDI file with metrical time, or that plays for no time at all.
double midi_seconds(std::span<const uint8_t> bytes);
double midi_seconds(const std::filesystem::path& file);

} // namespace verusora
