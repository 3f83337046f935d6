/*
 * Collects MIDI messages at absolute ticks and serialises them as a Standard MIDI File. The
 * MidiTrack methods append in whatever order they are called; midi_bytes sorts each track and
 * turns ticks into deltas.
 */
#include "midi_file.hpp"

#include <algorithm>
#include <fstream>

namespace media {

void MidiTrack::note(uint32_t tick, uint32_t len, int ch, int pitch, int vel) {
    // Notes out of range or without length are dropped silently. Velocity is kept at 1 or more
    // because a note-on with velocity 0 means note-off.
    if (pitch < 0 || pitch > 127 || len == 0) return;
    vel = std::clamp(vel, 1, 127);
    events.push_back({tick, {uint8_t(0x90 | ch), uint8_t(pitch), uint8_t(vel)}});
    events.push_back({tick + len, {uint8_t(0x80 | ch), uint8_t(pitch), 0}});
}

void MidiTrack::program(uint32_t tick, int ch, int prog) {
    events.push_back({tick, {uint8_t(0xc0 | ch), uint8_t(prog)}});
}

void MidiTrack::control(uint32_t tick, int ch, int number, int value) {
    events.push_back(
        {tick, {uint8_t(0xb0 | ch), uint8_t(number), uint8_t(std::clamp(value, 0, 127))}});
}

void MidiTrack::tempo(uint32_t tick, int bpm) {
    // Microseconds per beat in three bytes: 120 bpm gives 500000. Below 4 bpm the value would
    // overflow them.
    const uint32_t us = 60000000u / static_cast<uint32_t>(bpm);
    events.push_back({tick, {0xff, 0x51, 3, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}});
}

void MidiTrack::meter(uint32_t tick, int beats) {
    // The denominator is stored as a power of two, so 2 means quarter notes.
    events.push_back({tick, {0xff, 0x58, 4, uint8_t(beats), 2, 24, 8}});
}

namespace {

// Seven bits to a byte, highest group first, with the top bit set on all but the last: 480 becomes
// 0x83 0x60.
void put_var(std::vector<uint8_t>& b, uint32_t v) {
    uint8_t tmp[5];
    int n = 0;
    tmp[n++] = v & 0x7f;
    while (v >>= 7) tmp[n++] = 0x80 | (v & 0x7f);
    while (n) b.push_back(tmp[--n]);
}

void put_be(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) b.push_back((v >> (8 * i)) & 0xff);
}

// Order within a tick: meta and programme changes first, then note-offs, then note-ons.
int rank(const MidiEvent& e) {
    const uint8_t s = e.bytes[0];
    // Note-offs go before note-ons so that a repeated pitch is not cut off by the end of the note
    // before it.
    if (s == 0xff || (s & 0xf0) == 0xc0 || (s & 0xf0) == 0xb0) return 0;
    return (s & 0xf0) == 0x80 ? 1 : 2;
}

} // namespace

std::vector<uint8_t> midi_bytes(std::vector<MidiTrack> tracks, uint32_t end_tick) {
    std::vector<uint8_t> out;
    out.insert(out.end(), {'M', 'T', 'h', 'd'});
    put_be(out, 6, 4);
    put_be(out, 1, 2);
    put_be(out, static_cast<uint32_t>(tracks.size()), 2);
    put_be(out, ticks_per_beat, 2);
    for (auto& t : tracks) {
        std::stable_sort(t.events.begin(), t.events.end(),
                         [](const MidiEvent& a, const MidiEvent& b) {
                             return a.tick != b.tick ? a.tick < b.tick : rank(a) < rank(b);
                         });
        std::vector<uint8_t> body;
        uint32_t now = 0;
        for (const auto& e : t.events) {
            // Events past the end are pulled back to it, so no delta goes negative and late
            // note-offs still sound.
            const uint32_t at = std::min(e.tick, end_tick);
            put_var(body, at - now);
            now = at;
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
        put_var(body, end_tick - now);
        body.insert(body.end(), {0xff, 0x2f, 0x00});
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        put_be(out, static_cast<uint32_t>(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

bool write_file(const std::vector<uint8_t>& bytes, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace media
