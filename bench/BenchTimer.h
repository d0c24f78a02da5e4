#pragma once
// Timing for the benchmarks: the performance counter in nanoseconds, and the
// cost of one call as the best of several rounds after a tenth as many calls to
// warm up. Another process taking the core, a page fault or a timer tick only
// ever makes a round slower, so the fastest round is the one that repeats from
// run to run; an average carries whatever the machine did meanwhile.
#include <windows.h>

namespace BenchTimer {

constexpr int kRounds = 5;

inline double NowNs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1e9 / static_cast<double>(frequency.QuadPart);
}

// The least of `rounds` results of round(), each a measure in ns.
template <typename F>
double BestOf(int rounds, F&& round) {
    double best = 0;
    for (int i = 0; i < rounds; ++i) {
        const double ns = round();
        if (i == 0 || ns < best) best = ns;
    }
    return best;
}

// ns per call of f: `calls` calls in all, split into `rounds` rounds (at least
// one call each), the best round's average.
template <typename F>
double NsPerCall(int calls, F&& f, int rounds = kRounds) {
    for (int i = 0; i < calls / 10; ++i) f();
    const int perRound = calls / rounds > 0 ? calls / rounds : 1;
    return BestOf(rounds, [&] {
        const double start = NowNs();
        for (int i = 0; i < perRound; ++i) f();
        return (NowNs() - start) / perRound;
    });
}

}  // namespace BenchTimer
