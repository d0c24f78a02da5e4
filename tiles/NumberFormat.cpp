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

// One conversion of a format: its flags, width, precision and letter.
struct Conversion {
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

bool Parse(const char* format, Conversion& conv) {
    if (!format || *format != '%') return false;
    const char* p = format + 1;
    for (;; ++p) {
        if (*p == '-') conv.left = true;
        else if (*p == '+') conv.plus = true;
        else if (*p == ' ') conv.space = true;
        else if (*p == '0') conv.zero = true;
        else if (*p == '#') conv.alternate = true;
        else break;
    }
    conv.width = Digits(p);
    if (*p == '.') {
        ++p;
        conv.precision = Digits(p);
    }
    SkipLengthModifier(p);
    conv.conversion = *p;
    if (!std::strchr("dDxXfF", conv.conversion) || !conv.conversion) return false;
    return p[1] == 0;
}

// Sign and prefix, then zeros or spaces to the width, then the digits.
std::string Pad(const Conversion& conv, const std::string& prefix, const std::string& digits, bool zeroAllowed) {
    const size_t length = prefix.size() + digits.size();
    const size_t fill = conv.width > static_cast<int>(length) ? conv.width - length : 0;
    if (conv.left) return prefix + digits + std::string(fill, ' ');
    if (conv.zero && zeroAllowed) return prefix + std::string(fill, '0') + digits;
    return std::string(fill, ' ') + prefix + digits;
}

std::string Integer(const Conversion& conv, long long value) {
    const bool hex = conv.conversion == 'x' || conv.conversion == 'X';
    const bool negative = !hex && value < 0;
    uint64_t magnitude = static_cast<uint64_t>(value);
    if (negative) magnitude = 0 - magnitude;
    std::string digits;
    const char* alphabet = conv.conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    const unsigned base = hex ? 16 : 10;
    for (uint64_t m = magnitude; m; m /= base) digits.insert(digits.begin(), alphabet[m % base]);
    const size_t minimum = conv.precision < 0 ? 1 : static_cast<size_t>(conv.precision);
    if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), '0');
    std::string prefix;
    if (negative) prefix = "-";
    else if (!hex && conv.plus) prefix = "+";
    else if (!hex && conv.space) prefix = " ";
    if (hex && conv.alternate && magnitude) prefix = conv.conversion == 'X' ? "0X" : "0x";
    return Pad(conv, prefix, digits, conv.precision < 0);
}

std::string Fixed(const Conversion& conv, double value) {
    std::string prefix;
    if (std::signbit(value)) prefix = "-";
    else if (conv.plus) prefix = "+";
    else if (conv.space) prefix = " ";
    if (!std::isfinite(value)) {
        const bool upper = conv.conversion == 'F';
        const char* text = std::isnan(value) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        if (std::isnan(value)) prefix.clear();
        return Pad(conv, prefix, text, false);
    }
    const int precision = conv.precision < 0 ? 6 : conv.precision;
    // The largest double has 309 integer digits.
    std::string digits(320 + precision, '\0');
    const int n = std::snprintf(digits.data(), digits.size(), "%.*f", precision, std::fabs(value));
    digits.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (conv.alternate && precision == 0) digits += '.';
    return Pad(conv, prefix, digits, true);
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
    Conversion conv;
    if (!Parse(format, conv)) return 0;
    va_list args;
    va_start(args, format);
    std::string text;
    if (conv.conversion == 'f' || conv.conversion == 'F')
        text = Fixed(conv, va_arg(args, double));
    else
        text = Integer(conv, va_arg(args, long long));
    va_end(args);
    const size_t length = text.size() < kFormatBufferSize - 1 ? text.size() : kFormatBufferSize - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
    return static_cast<int>(length);
}

}  // namespace ZEL::Tiles::Hooks
