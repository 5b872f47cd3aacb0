// Timing of the benchmark programs: the best of a few runs of a piece of
// work, in milliseconds.
#pragma once
#include <chrono>
#include <functional>

namespace dh::bench {

inline double bestMs(const std::function<void()>& f, int runs = 3) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (ms < best) best = ms;
    }
    return best;
}

}  // namespace dh::bench
