/*
 * Builds the sound effects by adding synthetic tones and noise into a buffer of doubles, then
 * turns each buffer into 16-bit samples, which can be written as a WAV file. The adders may use
 * any level and lengthen the buffer when needed, because finish() scales the whole to a chosen
 * peak; it must therefore run last. Noise is seeded, so it repeats from run to run.
 */
#include "sound_fx.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace media {

namespace {

using Buffer = std::vector<double>;

Buffer silence(double seconds) {
    return Buffer(static_cast<size_t>(seconds * sample_rate), 0.0);
}

// A struck tone: a few harmonics under an exponential decay, with a short attack.
void tone(Buffer& b, double at, double len, double freq, double amp, double decay,
          std::initializer_list<double> harmonics = {1.0}) {
    const size_t start = static_cast<size_t>(at * sample_rate);
    const size_t n = static_cast<size_t>(len * sample_rate);
    if (b.size() < start + n) b.resize(start + n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / sample_rate;
        // Three factors: a 3 ms rise, the decay, and a 4 ms fall to zero at the end, so the tone
        // neither starts nor stops with a jump.
        const double env =
            std::min(1.0, t / 0.003) * std::exp(-t * decay) * std::min(1.0, (len - t) / 0.004);
        double v = 0;
        int k = 1;
        // The k-th entry weighs k times the base frequency; a zero skips that harmonic, so {1.0,
        // 0, 0.33, 0, 0.2} sounds only the first, third and fifth.
        for (double h : harmonics) v += h * std::sin(2 * M_PI * freq * k++ * t);
        b[start + i] += amp * env * v;
    }
}

// Low-passed noise with a falling envelope: steps, rustles.
void noise(Buffer& b, double at, double len, double amp, double decay, double smooth,
           uint32_t seed) {
    const size_t start = static_cast<size_t>(at * sample_rate);
    const size_t n = static_cast<size_t>(len * sample_rate);
    if (b.size() < start + n) b.resize(start + n, 0.0);
    uint32_t s = seed * 2654435761u + 1;
    double lp = 0;
    for (size_t i = 0; i < n; ++i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        const double white = (s & 0xffff) / 32768.0 - 1.0;
        // A one-pole low-pass: smooth 1 would pass the noise unchanged, while 0.05 follows it
        // slowly and leaves a duller, quieter sound.
        lp += smooth * (white - lp);
        const double t = double(i) / sample_rate;
        b[start + i] += amp * lp * std::exp(-t * decay) * std::min(1.0, t / 0.002);
    }
}

std::vector<int16_t> finish(const Buffer& b, double peak = 0.7) {
    // The tiny floor keeps a silent buffer from dividing by zero.
    double m = 1e-9;
    for (double v : b) m = std::max(m, std::fabs(v));
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        // Fades the last 44 samples or so, which also covers noise() having no release of its own.
        // peak must not exceed 1, or the result leaves the int16_t range.
        const double edge = std::min(1.0, double(b.size() - i) / (0.002 * sample_rate));
        out[i] = static_cast<int16_t>(std::lround(b[i] / m * peak * edge * 32767));
    }
    return out;
}

double note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace

std::vector<Sound> all_sounds() {
    std::vector<Sound> v;
    { // 1.wav: a soft wooden tick for every ordinary click.
        Buffer b = silence(0.06);
        tone(b, 0, 0.05, 1760, 1.0, 90, {1.0, 0.3});
        noise(b, 0, 0.01, 0.3, 400, 0.5, 1);
        v.push_back({"1.wav", finish(b, 0.55)});
    }
    { // on1.wav: a bright rising two-note chime for success.
        Buffer b = silence(0.42);
        tone(b, 0.0, 0.2, note(84), 1.0, 14, {1.0, 0.25, 0.1});
        tone(b, 0.09, 0.33, note(91), 1.0, 9, {1.0, 0.25, 0.1});
        v.push_back({"on1.wav", finish(b)});
    }
    { // off1.wav: two low, hollow falling notes for a refusal.
        Buffer b = silence(0.3);
        tone(b, 0.0, 0.12, note(59), 1.0, 10, {1.0, 0, 0.33, 0, 0.2});
        tone(b, 0.12, 0.18, note(55), 1.0, 10, {1.0, 0, 0.33, 0, 0.2});
        v.push_back({"off1.wav", finish(b, 0.6)});
    }
    { // 2.wav: a coin sparkle for score gains.
        Buffer b = silence(0.32);
        tone(b, 0.0, 0.07, note(83), 1.0, 20, {1.0, 0.4, 0.15});
        tone(b, 0.06, 0.26, note(88), 1.0, 12, {1.0, 0.4, 0.15});
        v.push_back({"2.wav", finish(b, 0.6)});
    }
    { // walk.wav: three footsteps on stone and a soft whoosh into the dark.
        Buffer b = silence(0.62);
        for (int i = 0; i < 3; ++i) {
            // The steps fall in pitch: 85, 79 and 73 Hz.
            tone(b, i * 0.16, 0.09, 85 - i * 6, 1.0, 40);
            noise(b, i * 0.16, 0.08, 0.7, 45, 0.2, 10 + i);
        }
        noise(b, 0.3, 0.32, 0.5, 6, 0.05, 20);
        v.push_back({"walk.wav", finish(b)});
    }
    { // item.wav: a rising magical arpeggio with a shimmer.
        Buffer b = silence(0.6);
        const int steps[] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i) tone(b, i * 0.055, 0.32, note(steps[i]), 0.8, 9, {1.0, 0.2});
        for (int i = 0; i < 6; ++i) tone(b, 0.25 + i * 0.04, 0.1, note(96 + (i % 3) * 2), 0.25, 30);
        v.push_back({"item.wav", finish(b)});
    }
    return v;
}

bool write_wav(const std::vector<int16_t>& s, const std::string& path) {
    std::vector<uint8_t> b;
    // Shifting sends the lowest byte first, so the file is little-endian whatever the machine's
    // own byte order.
    auto put32 = [&b](uint32_t x) {
        for (int i = 0; i < 4; ++i) b.push_back((x >> (8 * i)) & 0xff);
    };
    auto put16 = [&b](uint32_t x) {
        b.push_back(x & 0xff);
        b.push_back((x >> 8) & 0xff);
    };
    auto tag = [&b](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t data = static_cast<uint32_t>(s.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own eight bytes of tag and length: 1000 samples give 2000 bytes
    // of data and 2036 here, in a file of 2044.
    put32(36 + data);
    tag("WAVE");
    tag("fmt ");
    // A format block of 16 bytes: PCM, one channel, the rate, bytes per second, two bytes per
    // frame, 16 bits per sample.
    put32(16);
    put16(1);
    put16(1);
    put32(sample_rate);
    put32(sample_rate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(data);
    for (int16_t x : s) put16(static_cast<uint16_t>(x));
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

} // namespace media
