#include "qt/midi_length.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <vector>

namespace verusora {
namespace {

struct Reader {
    std::span<const uint8_t> b;
    size_t at = 0;
    bool ok = true;

    uint32_t byte() {
        if (at >= b.size()) return ok = false, 0;
        return b[at++];
    }
    uint32_t be(int n) {
        uint32_t v = 0;
        while (n--) v = v << 8 | byte();
        return v;
    }
    // Seven bits per byte, high bit meaning more follow: 0x81 0x48 gives 1 * 128 + 72 = 200. A
    // fourth byte that still continues is an error.
    uint32_t var() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const uint32_t c = byte();
            v = v << 7 | (c & 0x7f);
            if (!(c & 0x80)) return v;
        }
        return ok = false, 0;
    }
    void skip(uint64_t n) {
        if (n > b.size() - std::min(at, b.size())) ok = false, n = b.size() - at;
        at += n;
    }
};

using Tempo = std::map<uint64_t, uint32_t>;

// Reads a meta event after its 0xff; returns true at the end of the track.
bool read_meta(Reader& r, uint64_t tick, Tempo& tempo) {
    const uint32_t type = r.byte(), len = r.var();
    if (type == 0x2f) return true;
    if (type == 0x51 && len == 3) {
        const uint32_t us = r.be(3);
        if (us) tempo[tick] = us;
    } else {
        r.skip(len);
    }
    return false;
}

// Reads one event after its status byte s, keeping a channel status for the running status
// of the events after it; returns true at the end of the track.
bool read_event(Reader& r, uint32_t s, uint32_t& status, uint64_t tick, Tempo& tempo) {
    if (s == 0xff) return read_meta(r, tick, tempo);
    if (s == 0xf0 || s == 0xf7) {
        r.skip(r.var());
    } else {
        status = s;
        const uint32_t kind = s & 0xf0;
        r.skip(kind == 0xc0 || kind == 0xd0 ? 1 : 2);
    }
    return false;
}

// Walks one track, recording its tempo changes; returns its length in ticks.
uint64_t track_ticks(Reader r, Tempo& tempo) {
    uint64_t tick = 0;
    uint32_t status = 0;
    while (r.ok && r.at < r.b.size()) {
        tick += r.var();
        uint32_t s = r.byte();
        if (s < 0x80) { // running status: this byte is the first data byte
            if (!status) return 0;
            --r.at;
            s = status;
        }
        if (read_event(r, s, status, tick, tempo)) return tick;
    }
    return r.ok ? tick : 0;
}

} // namespace

double midi_seconds(std::span<const uint8_t> bytes) {
    Reader r{bytes};
    if (r.be(4) != 0x4d546864 || r.be(4) != 6) return 0;
    r.be(2);
    const uint32_t tracks = r.be(2), division = r.be(2);
    if (!r.ok || division == 0 || division & 0x8000) return 0;
    Tempo tempo{{0, 500000}};
    uint64_t end = 0;
    for (uint32_t t = 0; t < tracks && r.ok; ++t) {
        if (r.be(4) != 0x4d54726b) return 0;
        const uint32_t len = r.be(4);
        if (!r.ok || len > bytes.size() - r.at) return 0;
        end = std::max(end, track_ticks(Reader{bytes.subspan(r.at, len)}, tempo));
        r.skip(len);
    }
    double seconds = 0;
    for (auto it = tempo.begin(); it != tempo.end() && it->first < end; ++it) {
        const auto next = std::next(it);
        const uint64_t until = next == tempo.end() ? end : std::min(end, next->first);
        seconds += double(until - it->first) * it->second / 1e6 / division;
    }
    return seconds;
}

double midi_seconds(const std::filesystem::path& file) {
    constexpr uintmax_t limit = 4 << 20; // a piece is a few kilobytes
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > limit) return 0;
    std::vector<uint8_t> bytes(size);
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    return in ? midi_seconds(bytes) : 0;
}

} // namespace verusora
