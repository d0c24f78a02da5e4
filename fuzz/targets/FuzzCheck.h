/*
 * Gives fuzz targets a check that is on in every build: it prints the file, line, failed condition
 * and a printf-style message to standard error, then aborts.
 */
#pragma once
// A broken invariant ends the run as a crash would, with what was expected.
#include <cstdio>
#include <cstdlib>

// The do-while wrapper makes the macro one statement, so it behaves correctly under an unbraced if
// or else.
#define FUZZ_CHECK(condition, ...)                                                    \
    do {                                                                              \
        if (!(condition)) {                                                           \
            std::fprintf(stderr, "%s:%d: check failed: %s\n  ", __FILE__, __LINE__, #condition); \
            std::fprintf(stderr, __VA_ARGS__);                                        \
            std::fprintf(stderr, "\n");                                               \
            std::abort();                                                             \
        }                                                                             \
    } while (0)
