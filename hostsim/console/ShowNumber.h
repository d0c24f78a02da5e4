#pragma once
// A number as the console shows it: the shortest text that reads back as the
// same value, taken as a float when it is one (a float trait's 0.99 shows as
// 0.99), so large integers show whole (4294967291).
#include <cstdio>
#include <cstdlib>
#include <string>

namespace HostSim {
inline std::string ShowNumber(double value) {
    char text[40];
    if (value > -1e15 && value < 1e15 && value == static_cast<double>(static_cast<long long>(value))) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    const bool isFloat = static_cast<double>(static_cast<float>(value)) == value;
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        const double back = std::strtod(text, nullptr);
        if (isFloat ? static_cast<float>(back) == static_cast<float>(value) : back == value) break;
    }
    return text;
}
}  // namespace HostSim
