#pragma once
// tostring's formats: a menu XML author's "%" conversion of one number, read by
// the program itself so that no format reaches the C library's printf.
#include <cstddef>

namespace ZEL::Tiles::Hooks {

constexpr size_t kFormatBufferSize = 1024;

// The conversion a format asks for: its last character when the format begins
// with "%" and ends in d, D, x, X, f or F; else 0.
char GetFormatConversion(const char* format);

// Formats one number into a buffer of kFormatBufferSize bytes: a 64-bit integer
// (int64_t) for d, D, x, X and a double for f, F. The format may hold only "%",
// flags (- + space 0 #), width and precision digits, one length modifier (read
// and dropped: the argument's type is fixed) and the conversion; anything else
// leaves the buffer empty. The text is cut to 1023 characters and terminated.
// Returns its length.
int FormatNumber(char* buffer, const char* format, ...);

// The integer tostring formats from a number: truncated toward zero, NaN as 0,
// numbers beyond the 64-bit range as its nearest end.
long long TruncateToInt64(double number);

}  // namespace ZEL::Tiles::Hooks
