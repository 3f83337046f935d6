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

constexpr int rate = 16000, window = rate / 100;

struct Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;

    explicit Synth(const std::string& soundfont) {
        fluid_settings_setnum(settings, "synth.sample-rate", rate);
        fluid_settings_setnum(settings, "synth.gain", 0.5);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        synth = new_fluid_synth(settings);
        if (!synth || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED)
            throw std::runtime_error("cannot load the soundfont " + soundfont);
    }
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    Loudness measure(const Excerpt& x) {
        const std::vector<uint8_t>& midi = x.midi;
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
        size_t settled = 0; // a jump leaves a click of no musical account: no peak there
        auto render = [&] {
            fluid_synth_write_float(synth, window, left, 0, 1, right, 0, 1);
            double e = 0;
            for (int i = 0; i < window; ++i) {
                e += double(left[i]) * left[i] + double(right[i]) * right[i];
                if (energy.size() >= settled)
                    peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
            }
            energy.push_back(e);
        };
        auto playing = [&] {
            return fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
                   energy.size() < size_t(rate / window) * 600; // ten minutes: stuck
        };
        for (const auto& [from, to] : x.spans) {
            fluid_player_seek(player.get(), int(from));
            if (from > 0) settled = energy.size() + 10;
            render(); // the seek takes effect in the next block
            while (playing() && uint32_t(fluid_player_get_current_tick(player.get())) < to)
                render();
        }
        if (x.spans.empty())
            while (playing() || voices_sound()) render();
        Loudness l;
        l.seconds = double(energy.size()) / (rate / window);
        const double floor = 2.0 * window * std::pow(10.0, -50 / 10.0);
        const auto first =
            std::find_if(energy.begin(), energy.end(), [&](double e) { return e >= floor; });
        const auto last =
            std::find_if(energy.rbegin(), energy.rend(), [&](double e) { return e >= floor; });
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

std::vector<Loudness> measure(const std::vector<Excerpt>& excerpts, const std::string& soundfont,
                              int threads) {
    std::vector<Loudness> out(excerpts.size());
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    auto work = [&] {
        try {
            Synth s(soundfont);
            for (size_t i; (i = next++) < excerpts.size() && !failed;)
                out[i] = s.measure(excerpts[i]);
        } catch (...) {
            if (!failed.exchange(true)) failure = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
    return out;
}

} // namespace media
