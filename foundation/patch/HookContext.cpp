// The handler's view of the host's x87 stack: the FSAVE image the stub saved
// and restores, with its top and tags kept right when a handler changes it.
#include <cstring>

#include "patch/PatchTable.h"

namespace ZEL::Patch {
namespace {

// FSAVE layout: status word at byte 4, tag word at 8, then eight 10-byte registers from byte 28 in
// stack order, ST(0) first; tag 3 marks an empty register.
constexpr size_t kStatusWord = 4, kTagWord = 8, kRegisters = 28, kRegisterSize = 10;
constexpr uint16_t kEmpty = 3;

uint16_t Word(const uint8_t* image, size_t at) {
    uint16_t value;
    std::memcpy(&value, image + at, 2);
    return value;
}
void SetWord(uint8_t* image, size_t at, uint16_t value) { std::memcpy(image + at, &value, 2); }

// TOP is bits 11 to 13 of the status word.
int Top(const uint8_t* image) { return (Word(image, kStatusWord) >> 11) & 7; }
void SetTop(uint8_t* image, int top) {
    SetWord(image, kStatusWord, static_cast<uint16_t>((Word(image, kStatusWord) & ~0x3800) | (top << 11)));
}
// The tag word holds two bits per physical register; ST(i) lives in physical register (TOP + i) &
// 7.
uint16_t Tag(const uint8_t* image, int physical) { return (Word(image, kTagWord) >> (2 * physical)) & 3; }
void SetTag(uint8_t* image, int physical, uint16_t tag) {
    uint16_t tags = Word(image, kTagWord);
    tags = static_cast<uint16_t>((tags & ~(3 << (2 * physical))) | (tag << (2 * physical)));
    SetWord(image, kTagWord, tags);
}

// The tag FRSTOR expects beside an 80-bit value: valid, zero or special.
uint16_t TagOf(const uint8_t* ten) {
    uint64_t mantissa;
    std::memcpy(&mantissa, ten, 8);
    const uint16_t exponent = Word(ten, 8) & 0x7FFF;
    if (exponent == 0) return mantissa == 0 ? 1 : 2;
    if (exponent == 0x7FFF || !(mantissa >> 63)) return 2;
    return 0;
}

void Store(uint8_t* ten, double value) {
    long double extended = value;
    std::memcpy(ten, &extended, kRegisterSize);
}

}  // namespace

double HookContext::St(int i) const {
    if (!x87Saved || i < 0 || i >= X87Depth()) return 0.0;
    long double value = 0;
    std::memcpy(&value, x87 + kRegisters + kRegisterSize * i, kRegisterSize);
    return static_cast<double>(value);
}

int HookContext::X87Depth() const {
    if (!x87Saved) return 0;
    const int top = Top(x87);
    int depth = 0;
    while (depth < 8 && Tag(x87, (top + depth) & 7) != kEmpty) ++depth;
    return depth;
}

void HookContext::SetSt0(double value) {
    if (!x87Saved) return;
    // On an empty stack there is no ST(0) to replace, so the value is pushed.
    if (X87Depth() == 0) {
        PushX87(value);
        return;
    }
    Store(x87 + kRegisters, value);
    // The new value may be zero or special, so the tag at TOP is recomputed from it.
    SetTag(x87, Top(x87), TagOf(x87 + kRegisters));
}

void HookContext::PushX87(double value) {
    if (!x87Saved || X87Depth() == 8) return;  // a ninth value would overflow the host's stack
    // The image is in stack order, so every register moves down a slot; ST(7) is dropped, and it
    // is empty because the depth is below 8.
    std::memmove(x87 + kRegisters + kRegisterSize, x87 + kRegisters, kRegisterSize * 7);
    // TOP falls by one modulo 8: TOP 0 becomes 7.
    const int top = (Top(x87) + 7) & 7;
    SetTop(x87, top);
    Store(x87 + kRegisters, value);
    SetTag(x87, top, TagOf(x87 + kRegisters));
}

double HookContext::PopX87() {
    if (!x87Saved || X87Depth() == 0) return 0.0;
    const double value = St(0);
    const int top = Top(x87);
    // The registers move up a slot, the last slot is cleared, the old TOP is tagged empty, and TOP
    // rises by one.
    std::memmove(x87 + kRegisters, x87 + kRegisters + kRegisterSize, kRegisterSize * 7);
    std::memset(x87 + kRegisters + kRegisterSize * 7, 0, kRegisterSize);
    SetTag(x87, top, kEmpty);
    SetTop(x87, (top + 1) & 7);
    return value;
}

void HookContext::Leave(uint32_t result) {
    eax = result;
    // The stub compares next with kLeave and, for a row with an epilogue, runs the epilogue
    // instead of resuming.
    next = kLeave;
}

}  // namespace ZEL::Patch
