/*
 * Counts a byte by word arithmetic, and maps positions to lines by counting only the newlines
 * between the last position asked and this one.
 */
#include "xml/Lines.h"

#include <cstdint>
#include <cstring>

namespace HostSim::XML {

size_t Count(std::string_view text, char c) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    constexpr uint64_t kEachByte = 0x0101010101010101ull;
    const uint64_t pattern = kEachByte * static_cast<unsigned char>(c);
    size_t count = 0;
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        const uint64_t x = word ^ pattern;                                // zero bytes where c is
        // Per byte, (x & 0x7F) + 0x7F has its top bit set unless the low seven bits are zero, and
        // it never carries into the next byte; inverting after the ors leaves a 1 only in bytes
        // that were zero.
        const uint64_t ones = ~(((x & kLow7) + kLow7) | x | kLow7) >> 7;  // 1 in each such byte
        // Each word adds at most 8, which the top byte holds.
        count += (ones * kEachByte) >> 56;                                // summed into the top byte
    }
    for (; i < text.size(); ++i) count += text[i] == c;
    return count;
}

int Lines::At(size_t pos) {
    if (pos >= pos_) line_ += static_cast<int>(Count(text_.substr(pos_, pos - pos_), '\n'));
    else line_ -= static_cast<int>(Count(text_.substr(pos, pos_ - pos), '\n'));
    pos_ = pos;
    return line_;
}

}  // namespace HostSim::XML
