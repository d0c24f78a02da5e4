// tostring's number formats, as the string operator calls them: the
// conversion a format asks for, then FormatNumber with the integer or the
// double. Against the C library's own printf on the same format (the length
// modifier replaced by the one the argument's type needs), and never past the
// 1024-byte buffer: the buffer is allocated at exactly that size.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <regex>
#include <string>

#include "FuzzCheck.h"
#include "NumberFormat.h"

namespace Hooks = ZEL::Tiles::Hooks;

namespace {

// The formats FormatNumber takes; sub-matches: flags, width, precision (with
// its point), modifier, conversion.
const std::regex& Grammar() {
    static const std::regex grammar(R"(^%([-+ 0#]*)([0-9]*)(\.[0-9]*)?(hh|h|ll|l|L|j|z|t|q|I64|I32|I)?([dDxXfF])$)");
    return grammar;
}

// A field wider than this is not given to printf: the comparison would only
// measure printf's padding.
constexpr long kLargestField = 100000;

long long ReferenceInteger(double number) {
    if (std::isnan(number)) return 0;
    if (number >= 0x1p63) return INT64_MAX;
    if (number <= -0x1p63) return INT64_MIN;
    return static_cast<long long>(std::trunc(number));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider input(bytes, size);
    const double number = input.ConsumeBool() ? static_cast<double>(input.ConsumeFloatingPoint<float>())
                                              : input.ConsumeFloatingPoint<double>();
    const std::string format = input.ConsumeRemainingBytesAsString().c_str();

    const long long integer = Hooks::TruncateToInt64(number);
    FUZZ_CHECK(integer == ReferenceInteger(number), "truncation of %a gives %lld", number, integer);

    const char conversion = Hooks::GetFormatConversion(format.c_str());
    const char last = format.empty() ? 0 : format.back();
    const bool asks = format.size() > 0 && format[0] == '%' && last && std::strchr("dDxXfF", last);
    FUZZ_CHECK(conversion == (asks ? last : 0), "conversion of '%s'", format.c_str());
    const bool isInteger = conversion && std::strchr("dDxX", conversion);

    std::unique_ptr<char[]> buffer(new char[Hooks::kFormatBufferSize]);
    std::memset(buffer.get(), 'Z', Hooks::kFormatBufferSize);
    const int length = isInteger ? Hooks::FormatNumber(buffer.get(), format.c_str(), integer)
                                 : Hooks::FormatNumber(buffer.get(), format.c_str(), number);
    FUZZ_CHECK(length >= 0 && static_cast<size_t>(length) < Hooks::kFormatBufferSize &&
                   std::strlen(buffer.get()) == static_cast<size_t>(length),
               "length %d of '%s'", length, format.c_str());

    std::smatch parts;
    if (format.size() > 64 || !std::regex_match(format, parts, Grammar())) {
        if (format.size() <= 64)
            FUZZ_CHECK(length == 0, "'%s' is no format of one number, yet gave '%s'", format.c_str(), buffer.get());
        return 0;
    }
    const long width = parts[2].length() ? std::strtol(parts[2].str().c_str(), nullptr, 10) : 0;
    const long precision = parts[3].length() > 1 ? std::strtol(parts[3].str().c_str() + 1, nullptr, 10) : 0;
    if (width > kLargestField || precision > kLargestField || parts[2].length() > 6 || parts[3].length() > 7) return 0;

    const char c = parts[5].str()[0];
    const bool isFixed = c == 'f' || c == 'F';
    if (isFixed && std::isnan(number)) return 0;  // the program prints NaN without a sign, printf with one
    const std::string reference = "%" + parts[1].str() + parts[2].str() + parts[3].str() +
                                  (isFixed ? std::string(1, c) : std::string("ll") + (c == 'D' ? 'd' : c));
    char expected[Hooks::kFormatBufferSize];
    if (isFixed)
        std::snprintf(expected, sizeof expected, reference.c_str(), number);
    else
        std::snprintf(expected, sizeof expected, reference.c_str(), integer);
    FUZZ_CHECK(std::strcmp(buffer.get(), expected) == 0, "'%s' of %a gives '%s', printf's '%s' gives '%s'",
               format.c_str(), number, buffer.get(), reference.c_str(), expected);
    return 0;
}
