#pragma once
#include <cstdint>

// Level bits of a log message; targets accept or refuse them bit by bit.
namespace LogLevel {
constexpr uint32_t Fatal = 0x01;
constexpr uint32_t Error = 0x02;
constexpr uint32_t Warning = 0x04;
constexpr uint32_t Message = 0x08;
constexpr uint32_t Verbose = 0x10;
constexpr uint32_t Debug = 0x20;
constexpr uint32_t All = 0xFF;  // the rules' letter A: the two unnamed bits too

// Name of the lowest named bit of `levels`, "" when none of 0x01..0x20 is set.
const char* NameOf(uint32_t levels);
// Bits of one rules-file letter (F E W M V D A), 0 for any other character.
uint32_t FromLetter(char letter);
}  // namespace LogLevel
