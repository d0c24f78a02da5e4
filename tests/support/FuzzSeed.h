#pragma once
// A fuzz run's seed, taken once per process (BREVINT_FUZZ_SEED, else the clock) and
// printed at the start, so that any failure can be run again from it.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "support/Mutator.h"

namespace Fuzz {

inline uint64_t PrintedRunSeed(const char* what) {
    static const uint64_t seed = [what] {
        const uint64_t s = SeedFromEnvironment(
                static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::printf("%s: BREVINT_FUZZ_SEED=%llu\n", what, static_cast<unsigned long long>(s));
        return s;
    }();
    return seed;
}

}  // namespace Fuzz
