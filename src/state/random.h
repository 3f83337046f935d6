#pragma once
// The game's one random source: random(n) is uniform in 0..n-1, 0 when n <= 1.
// Tests and scenarios may queue forced results for the draws with n >= 2.

#include "state/harness_error.h"

#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>

namespace verusora {

// A forced result that does not fit the draw it was given to.
struct forced_random_error : harness_error {
    forced_random_error(int32_t value, int32_t n)
        : harness_error("forced random value " + std::to_string(value) + " outside 0.." +
                        std::to_string(n - 1) + " (random(" + std::to_string(n) + "))"),
          value(value), n(n) {}
    int32_t value;
    int32_t n;
};

class Random {
  public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }

    int32_t operator()(int32_t n) {
        if (n <= 1) return 0;
        if (!forced_.empty()) {
            int32_t v = forced_.front();
            forced_.pop_front();
            if (v < 0 || v >= n) throw forced_random_error(v, n);
            return v;
        }
        // Rejection sampling keeps the draw exactly uniform.
        uint64_t range = static_cast<uint64_t>(n);
        uint64_t limit = engine_.max() - engine_.max() % range;
        uint64_t x;
        do x = engine_();
        while (x >= limit);
        return static_cast<int32_t>(x % range);
    }

    void force(int32_t v) { forced_.push_back(v); }
    std::size_t forced_left() const { return forced_.size(); }
    void clear_forced() { forced_.clear(); }

  private:
    std::mt19937_64 engine_;
    std::deque<int32_t> forced_;
};

} // namespace verusora
