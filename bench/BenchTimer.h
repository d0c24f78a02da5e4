#pragma once
// Timing for the benchmarks: the performance counter in nanoseconds, and the
// average cost of one call over many after a tenth as many to warm up.
#include <windows.h>

namespace BenchTimer {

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

template <typename F>
double NsPerCall(int calls, F&& f) {
    for (int i = 0; i < calls / 10; ++i) f();
    double start = NowNs();
    for (int i = 0; i < calls; ++i) f();
    return (NowNs() - start) / calls;
}

}  // namespace BenchTimer
