/*
 * Parses a whole MIDI file held in memory into a flat list of notes with start and release ticks,
 * plus the volume changes and the last tick. One cursor runs through the header and then track by
 * track, moved on by small readers for big-endian and variable-length numbers. Ticks restart at
 * zero in each track, so the notes stand in track order, not sorted by time.
 */
#pragma once
// Reads the notes and channel volumes back out of a Standard MIDI File the composer wrote.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace media::test {

struct Note {
    int channel, pitch, velocity;
    uint32_t on, off; // ticks; off stays 0 for a note never released
};

struct Song {
    int division = 0;
    uint32_t end = 0; // the latest end of track
    std::vector<Note> notes;
    std::vector<int> volumes; // every channel volume set
};

inline Song read_song(const std::vector<uint8_t>& b) {
    size_t at = 0;
    auto need = [&](size_t n) {
        if (at + n > b.size()) throw std::runtime_error("cut short");
    };
    auto be = [&](int n) {
        need(size_t(n));
        uint32_t v = 0;
        while (n--) v = v << 8 | b[at++];
        return v;
    };
    // Seven bits per byte, high bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 = 200.
    auto var = [&] {
        uint32_t v = 0;
        for (;;) {
            need(1);
            const uint8_t c = b[at++];
            v = v << 7 | (c & 0x7f);
            if (!(c & 0x80)) return v;
        }
    };
    Song s;
    if (be(4) != 0x4d546864 || be(4) != 6) throw std::runtime_error("no header");
    be(2);
    const uint32_t tracks = be(2);
    s.division = int(be(2));
    for (uint32_t t = 0; t < tracks; ++t) {
        if (be(4) != 0x4d54726b) throw std::runtime_error("no track");
        const size_t end = at + be(4);
        uint32_t tick = 0;
        // Maps channel and pitch to an index into the notes; a pointer would dangle when push_back
        // reallocates.
        std::map<std::pair<int, int>, size_t> sounding;
        while (at < end) {
            tick += var();
            need(1);
            const uint8_t st = b[at++];
            if (st == 0xff) {
                need(1);
                const uint8_t type = b[at++];
                const uint32_t len = var();
                at += len;
                if (type == 0x2f) s.end = std::max(s.end, tick);
                continue;
            }
            const int ch = st & 0x0f, kind = st & 0xf0;
            // Program change and channel pressure carry one data byte, the other channel messages
            // two.
            const int data = kind == 0xc0 || kind == 0xd0 ? 1 : 2;
            need(size_t(data));
            const int d1 = b[at], d2 = data == 2 ? b[at + 1] : 0;
            at += size_t(data);
            if (kind == 0x90 && d2 > 0) {
                if (sounding.count({ch, d1}))
                    throw std::runtime_error("note " + std::to_string(d1) +
                                             " struck again on channel " + std::to_string(ch) +
                                             " at tick " + std::to_string(tick));
                sounding[{ch, d1}] = s.notes.size();
                s.notes.push_back({ch, d1, d2, tick, 0});
            } else if (kind == 0x80 || kind == 0x90) {
                // A strike with velocity 0 is a release too, and a release with nothing sounding
                // is ignored.
                if (auto it = sounding.find({ch, d1}); it != sounding.end()) {
                    s.notes[it->second].off = tick;
                    sounding.erase(it);
                }
            } else if (kind == 0xb0 && d1 == 7) {
                s.volumes.push_back(d2);
            }
        }
    }
    return s;
}

} // namespace media::test
