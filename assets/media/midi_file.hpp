// A Standard MIDI File (format 1) writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace media {

constexpr int ticks_per_beat = 480;

struct MidiEvent {
    uint32_t tick;
    std::vector<uint8_t> bytes; // status and data, or 0xff type length... for meta events
};

struct MidiTrack {
    std::vector<MidiEvent> events;
    void note(uint32_t tick, uint32_t len, int channel, int pitch, int velocity);
    void program(uint32_t tick, int channel, int program);
    void control(uint32_t tick, int channel, int number, int value);
    void tempo(uint32_t tick, int bpm);
    void meter(uint32_t tick, int beats);
};

// Sorts each track's events (note-offs before note-ons at the same tick), ends every track at
// `end_tick` and returns the file's bytes.
std::vector<uint8_t> midi_bytes(std::vector<MidiTrack> tracks, uint32_t end_tick);
bool write_file(const std::vector<uint8_t>& bytes, const std::string& path);

} // namespace media
