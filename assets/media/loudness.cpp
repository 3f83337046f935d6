/*
 * Renders MIDI excerpts to memory through FluidSynth and reduces each to an RMS level, a peak and
 * a length. The free function measure deals the excerpts out to threads; each thread owns one
 * Synth and writes only its own slots of the result, so the results need no lock. A worker's
 * exception is kept and thrown again on the calling thread after the joins.
 */
#include "loudness.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>

namespace media {

namespace {

// Integer division makes a window 110 frames, just under 10 ms, and rate / window comes to 100
// windows a second.
constexpr int rate = 11025, window = rate / 100;

struct Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;

    explicit Synth(const std::string& soundfont) {
        fluid_settings_setnum(settings, "synth.sample-rate", rate);
        fluid_settings_setnum(settings, "synth.gain", 0.5);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        // The player's clock advances with the samples rendered, not with real time, so a piece
        // renders as fast as the processor allows.
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        synth = new_fluid_synth(settings);
        if (!synth || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED)
            throw std::runtime_error("cannot load the soundfont " + soundfont);
    }
    // The synthesiser uses the settings, so it must be deleted before them.
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    Loudness measure(const std::vector<uint8_t>& midi) {
        fluid_synth_system_reset(synth);
        std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(synth),
                                                                          &delete_fluid_player);
        if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK ||
            fluid_player_play(player.get()) != FLUID_OK)
            throw std::runtime_error("cannot play a piece");
        std::vector<double> energy; // per window, both channels
        float peak = 0;
        float left[window], right[window];
        auto voices_sound = [&] { return fluid_synth_get_active_voice_count(synth) > 0; };
        // Rendering goes on after the last event until the voices have died away, so release tails
        // count.
        while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING || voices_sound()) {
            fluid_synth_write_float(synth, window, left, 0, 1, right, 0, 1);
            double e = 0;
            for (int i = 0; i < window; ++i) {
                e += double(left[i]) * left[i] + double(right[i]) * right[i];
                peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
            }
            energy.push_back(e);
            if (energy.size() > size_t(rate / window) * 600) break; // ten minutes: stuck
        }
        Loudness l;
        l.seconds = double(energy.size()) / (rate / window);
        // The summed energy of a window at -50 dB: 220 samples times 0.00001, or 0.0022.
        const double floor = 2.0 * window * std::pow(10.0, -50 / 10.0);
        const auto first =
            std::find_if(energy.begin(), energy.end(), [&](double e) { return e >= floor; });
        const auto last =
            std::find_if(energy.rbegin(), energy.rend(), [&](double e) { return e >= floor; });
        // If no window reaches the floor, both levels keep their -200 defaults. Otherwise
        // last.base() points one past the last loud window, and quiet windows in between still
        // count.
        if (first != energy.end()) {
            double sum = 0;
            for (auto it = first; it != last.base(); ++it) sum += *it;
            const double n = double(last.base() - first) * window * 2;
            l.rms_db = 10 * std::log10(sum / n);
            l.peak_db = 20 * std::log10(peak);
        }
        return l;
    }
};

} // namespace

// Needs at least one thread, and the caller's own is one of them. With 4 threads and 10 excerpts,
// worker 1 takes 1, 5 and 9.
std::vector<Loudness> measure(const std::vector<std::vector<uint8_t>>& excerpts,
                              const std::string& soundfont, int threads) {
    // Its warnings are about the soundfont's own modulators, nothing the build can mend.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    std::vector<Loudness> out(excerpts.size());
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    // Each synthesiser takes every threads-th excerpt in order: what one piece leaves in the
    // reverb is then the same at every run, and so is the music written.
    auto work = [&](size_t first) {
        try {
            Synth s(soundfont);
            for (size_t i = first; i < excerpts.size() && !failed; i += size_t(threads))
                out[i] = s.measure(excerpts[i]);
        } catch (...) {
            // Only the first thread to fail stores its exception; it is read after the joins.
            if (!failed.exchange(true)) failure = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work, size_t(t));
    work(0);
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
    return out;
}

} // namespace media
