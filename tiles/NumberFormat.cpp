#include "NumberFormat.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace ZEL::Tiles::Hooks {
namespace {

// Width and precision beyond the buffer only pad what is cut anyway.
constexpr int kFieldLimit = static_cast<int>(kFormatBufferSize);

struct Spec {
    bool left = false, plus = false, space = false, zero = false, alternate = false;
    int width = 0;
    int precision = -1;
    char conversion = 0;
};

int Digits(const char*& p) {
    int n = 0;
    while (*p >= '0' && *p <= '9') {
        if (n < kFieldLimit) n = n * 10 + (*p - '0');
        ++p;
    }
    return n < kFieldLimit ? n : kFieldLimit;
}

bool SkipLengthModifier(const char*& p) {
    static const char* const kModifiers[] = {"hh", "h", "ll", "l", "L", "j", "z", "t", "q", "I64", "I32", "I"};
    for (const char* m : kModifiers) {
        const size_t n = std::strlen(m);
        if (std::strncmp(p, m, n) == 0) {
            p += n;
            return true;
        }
    }
    return false;
}

bool Parse(const char* format, Spec& spec) {
    if (!format || *format != '%') return false;
    const char* p = format + 1;
    for (;; ++p) {
        if (*p == '-') spec.left = true;
        else if (*p == '+') spec.plus = true;
        else if (*p == ' ') spec.space = true;
        else if (*p == '0') spec.zero = true;
        else if (*p == '#') spec.alternate = true;
        else break;
    }
    spec.width = Digits(p);
    if (*p == '.') {
        ++p;
        spec.precision = Digits(p);
    }
    SkipLengthModifier(p);
    spec.conversion = *p;
    if (!std::strchr("dDxXfF", spec.conversion) || !spec.conversion) return false;
    return p[1] == 0;
}

// Sign and prefix, then zeros or spaces to the width, then the digits.
std::string Pad(const Spec& spec, const std::string& prefix, const std::string& digits, bool zeroAllowed) {
    const size_t length = prefix.size() + digits.size();
    const size_t fill = spec.width > static_cast<int>(length) ? spec.width - length : 0;
    if (spec.left) return prefix + digits + std::string(fill, ' ');
    if (spec.zero && zeroAllowed) return prefix + std::string(fill, '0') + digits;
    return std::string(fill, ' ') + prefix + digits;
}

std::string Integer(const Spec& spec, long long value) {
    const bool hex = spec.conversion == 'x' || spec.conversion == 'X';
    const bool negative = !hex && value < 0;
    uint64_t magnitude = static_cast<uint64_t>(value);
    if (negative) magnitude = 0 - magnitude;
    std::string digits;
    const char* alphabet = spec.conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    const unsigned base = hex ? 16 : 10;
    for (uint64_t m = magnitude; m; m /= base) digits.insert(digits.begin(), alphabet[m % base]);
    const size_t minimum = spec.precision < 0 ? 1 : static_cast<size_t>(spec.precision);
    if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), '0');
    std::string prefix;
    if (negative) prefix = "-";
    else if (!hex && spec.plus) prefix = "+";
    else if (!hex && spec.space) prefix = " ";
    if (hex && spec.alternate && magnitude) prefix = spec.conversion == 'X' ? "0X" : "0x";
    return Pad(spec, prefix, digits, spec.precision < 0);
}

std::string Fixed(const Spec& spec, double value) {
    std::string prefix;
    if (std::signbit(value)) prefix = "-";
    else if (spec.plus) prefix = "+";
    else if (spec.space) prefix = " ";
    if (!std::isfinite(value)) {
        const bool upper = spec.conversion == 'F';
        const char* text = std::isnan(value) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        if (std::isnan(value)) prefix.clear();
        return Pad(spec, prefix, text, false);
    }
    const int precision = spec.precision < 0 ? 6 : spec.precision;
    // The largest double has 309 integer digits.
    std::string digits(320 + precision, '\0');
    const int n = std::snprintf(digits.data(), digits.size(), "%.*f", precision, std::fabs(value));
    digits.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (spec.alternate && precision == 0) digits += '.';
    return Pad(spec, prefix, digits, true);
}

}  // namespace

char GetFormatConversion(const char* format) {
    if (!format || *format != '%') return 0;
    const char last = format[std::strlen(format) - 1];
    return std::strchr("DFXdfx", last) && last ? last : 0;
}

long long TruncateToInt64(double number) {
    if (std::isnan(number)) return 0;
    if (number >= 9223372036854775808.0) return INT64_MAX;
    if (number <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<long long>(number);
}

int FormatNumber(char* buffer, const char* format, ...) {
    buffer[0] = 0;
    Spec spec;
    if (!Parse(format, spec)) return 0;
    va_list args;
    va_start(args, format);
    std::string text;
    if (spec.conversion == 'f' || spec.conversion == 'F')
        text = Fixed(spec, va_arg(args, double));
    else
        text = Integer(spec, va_arg(args, long long));
    va_end(args);
    const size_t length = text.size() < kFormatBufferSize - 1 ? text.size() : kFormatBufferSize - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
    return static_cast<int>(length);
}

}  // namespace ZEL::Tiles::Hooks
