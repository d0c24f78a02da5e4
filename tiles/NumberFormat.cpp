/*
 * Formats one number from a single "%" conversion without passing the format to printf. Parse
 * reads the flags, width, precision and letter into a Conversion. Integer or Fixed then builds a
 * Body of prefix, zero runs and digits, and Pad adds spaces or zeros up to the width. Output
 * writes these pieces in order but stops at kLongestText characters, so widths and precisions up
 * to INT32_MAX cost no more than the buffer. Only Fixed calls snprintf, with the fixed format
 * "%.*f" and a precision capped at kExactDecimals; the rest of a larger precision is kept as a
 * count of zeros.
 */
#include "NumberFormat.h"

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace ZEL::Tiles::Hooks {
namespace {

// printf's own limit for a width or a precision.
constexpr int64_t kFieldLimit = INT32_MAX;
// This is 1023: the buffer's size less the byte FormatNumber uses for the terminator.
constexpr size_t kLongestText = kFormatBufferSize - 1;
// A double's decimals end within 1074 places: past them every digit is 0.
constexpr int kExactDecimals = 1080;

// One conversion of a format: its flags, width, precision and letter.
struct Conversion {
    bool left = false, plus = false, space = false, zero = false, alternate = false;
    int64_t width = 0;
    // -1 means no precision was given; Integer then asks for at least 1 digit and Fixed for 6
    // decimals.
    int64_t precision = -1;
    char conversion = 0;
};

// Reads a run of decimal digits and leaves p just after it. The value stops growing at kFieldLimit
// so a long run cannot overflow: "99999999999" gives 2147483647.
int64_t Digits(const char*& p) {
    int64_t n = 0;
    while (*p >= '0' && *p <= '9') {
        if (n < kFieldLimit) n = n * 10 + (*p - '0');
        ++p;
    }
    return n < kFieldLimit ? n : kFieldLimit;
}

bool SkipLengthModifier(const char*& p) {
    // Longer modifiers come before their own prefixes ("hh" before "h", "ll" before "l", "I64"
    // before "I"), so the whole modifier is skipped.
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

// Accepts only "%", flags in any order and count, a width, an optional "." and precision, one
// optional modifier, and a letter that must be the last character. "%-08.3lf" passes; "%d items"
// fails at the final p[1] check.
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
    // strchr also matches the terminator, so the second test rejects a format that ends before its
    // letter.
    if (!std::strchr("dDxXfF", conv.conversion) || !conv.conversion) return false;
    return p[1] == 0;
}

// The text of one conversion as pieces: sign and prefix, leading zeros, the
// digits, trailing zeros. Widths and precisions may ask for far more than the
// buffer holds, so the runs of zeros and of padding are kept as counts and only
// the first kLongestText characters of the whole are ever written.
struct Body {
    std::string prefix;
    uint64_t leadingZeros = 0;
    std::string digits;
    uint64_t trailingZeros = 0;
    uint64_t Length() const { return prefix.size() + leadingZeros + digits.size() + trailingZeros; }
};

class Output {
public:
    void Run(char c, uint64_t count) {
        // Caps the run at the room left: with 1000 characters already written, a run of 50 adds
        // only 23.
        const size_t n = count < kLongestText - text_.size() ? static_cast<size_t>(count) : kLongestText - text_.size();
        text_.append(n, c);
    }
    void Text(const std::string& text) { text_.append(text, 0, kLongestText - text_.size()); }
    const std::string& Get() const { return text_; }

private:
    std::string text_;
};

// Spaces or zeros to the width, on the side the flags give.
std::string Pad(const Conversion& conv, Body body, bool zeroAllowed) {
    // Fill is whatever the width asks for beyond the body. With zeros allowed and no "-" flag, the
    // fill joins the leading zeros after the sign, so "-42" at %08d becomes "-0000042". Otherwise
    // it is spaces before the body, "     -42", or after it with "-".
    const uint64_t length = body.Length();
    const uint64_t width = static_cast<uint64_t>(conv.width);
    const uint64_t fill = width > length ? width - length : 0;
    if (!conv.left && conv.zero && zeroAllowed) body.leadingZeros += fill;
    Output out;
    if (!conv.left && !(conv.zero && zeroAllowed)) out.Run(' ', fill);
    out.Text(body.prefix);
    out.Run('0', body.leadingZeros);
    out.Text(body.digits);
    out.Run('0', body.trailingZeros);
    if (conv.left) out.Run(' ', fill);
    return out.Get();
}

// Hex reads the 64-bit pattern unsigned, so -1 gives ffffffffffffffff. Decimal negates in unsigned
// arithmetic, which also covers INT64_MIN. The precision is a minimum digit count: %.5d of -42
// gives "-00042", and %.0d of 0 gives no digits at all.
std::string Integer(const Conversion& conv, long long value) {
    const bool hex = conv.conversion == 'x' || conv.conversion == 'X';
    const bool negative = !hex && value < 0;
    uint64_t magnitude = static_cast<uint64_t>(value);
    if (negative) magnitude = 0 - magnitude;
    Body body;
    const char* alphabet = conv.conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    const unsigned base = hex ? 16 : 10;
    for (uint64_t m = magnitude; m; m /= base) body.digits.insert(body.digits.begin(), alphabet[m % base]);
    const uint64_t minimum = conv.precision < 0 ? 1 : static_cast<uint64_t>(conv.precision);
    if (body.digits.size() < minimum) body.leadingZeros = minimum - body.digits.size();
    if (negative) body.prefix = "-";
    else if (!hex && conv.plus) body.prefix = "+";
    else if (!hex && conv.space) body.prefix = " ";
    // The 0x prefix appears only for a nonzero value. A given precision turns zero padding off
    // through zeroAllowed.
    if (hex && conv.alternate && magnitude) body.prefix = conv.conversion == 'X' ? "0X" : "0x";
    return Pad(conv, body, conv.precision < 0);
}

// signbit, rather than value < 0, makes -0.0 print as "-0.000000". NaN and infinity are spelled
// out in the letter's case and never zero-padded, and NaN drops any sign.
std::string Fixed(const Conversion& conv, double value) {
    Body body;
    if (std::signbit(value)) body.prefix = "-";
    else if (conv.plus) body.prefix = "+";
    else if (conv.space) body.prefix = " ";
    if (!std::isfinite(value)) {
        const bool upper = conv.conversion == 'F';
        body.digits = std::isnan(value) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        if (std::isnan(value)) body.prefix.clear();
        return Pad(conv, body, false);
    }
    const int64_t precision = conv.precision < 0 ? 6 : conv.precision;
    const int exact = precision < kExactDecimals ? static_cast<int>(precision) : kExactDecimals;
    // The largest double has 309 integer digits.
    body.digits.assign(320 + exact, '\0');
    // Writes the digits of the absolute value up to the capped precision. A precision of 2000, for
    // example, leaves 920 decimals to trailingZeros.
    const int n = std::snprintf(body.digits.data(), body.digits.size(), "%.*f", exact, std::fabs(value));
    body.digits.resize(n > 0 ? static_cast<size_t>(n) : 0);
    body.trailingZeros = static_cast<uint64_t>(precision - exact);
    // With "#" and precision 0 a point still follows the digits, so %#.0f of 3 gives "3.".
    if (conv.alternate && precision == 0) body.digits += '.';
    return Pad(conv, body, true);
}

}  // namespace

// Checks only the first and last characters; the full syntax is checked later by Parse inside
// FormatNumber. "%" alone ends in "%" and gives 0.
char GetFormatConversion(const char* format) {
    if (!format || *format != '%') return 0;
    const char last = format[std::strlen(format) - 1];
    return std::strchr("DFXdfx", last) && last ? last : 0;
}

// The bounds are ±2^63 as doubles, so 1e19 gives INT64_MAX and -1e19 gives INT64_MIN before the
// cast could leave its range.
long long TruncateToInt64(double number) {
    if (std::isnan(number)) return 0;
    if (number >= 9223372036854775808.0) return INT64_MAX;
    if (number <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<long long>(number);
}

int FormatNumber(char* buffer, const char* format, ...) {
    // Emptied first, so a rejected format returns 0 with an empty string.
    buffer[0] = 0;
    Conversion conv;
    if (!Parse(format, conv)) return 0;
    va_list args;
    va_start(args, format);
    std::string text;
    // The argument is read as a double or a long long by the letter alone, so callers must pass
    // exactly that type.
    if (conv.conversion == 'f' || conv.conversion == 'F')
        text = Fixed(conv, va_arg(args, double));
    else
        text = Integer(conv, va_arg(args, long long));
    va_end(args);
    const size_t length = text.size();  // at most kLongestText
    std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
    return static_cast<int>(length);
}

}  // namespace ZEL::Tiles::Hooks
