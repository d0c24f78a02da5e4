#pragma once
// Every log call site keeps its own flag, which takes the call's result: a site
// whose message no target accepted is never formatted again.
#include <cstdint>

#include "log/OutputLog.h"

#define ZEL_LOG_TO(logObject, levels, function, ...)                        \
    do {                                                                   \
        static uint32_t zelLogSiteFlag_ = 1;                               \
        if (zelLogSiteFlag_)                                               \
            zelLogSiteFlag_ = (logObject).Log((levels), (function), __VA_ARGS__); \
    } while (0)
