#pragma once
// A guard lets a stub on a hot host path skip its handler for the inputs on which
// the handler would change nothing. The stub tests it first, before it saves any
// state. A guard is a short list of tests taken in order; each reads one host
// register, the dword a register points to, or a word (or byte) the program
// keeps, and matches when the value lies in one of a few unsigned ranges or has
// one of a mask's bits set. The first test that matches decides: the handler
// runs, or it is skipped. When none matches, it is skipped.
//
// Skipped, the stub replays the displaced instructions, runs `skipped` (what the
// handler does for every input, such as a register handed on) and jumps on to
// the continuation at once.
//
// The tests change the arithmetic flags. Where the host relies on them past the
// site and no replayed instruction sets them again, the row says `keepsFlags`:
// the stub then keeps them around the tests in AH and AL (lahf, seto), which
// costs far less than pushfd and popfd; such a guard may not read EAX.
#include <cstdint>
#include <initializer_list>

namespace ZEL::Patch {

struct GuardRange {
    uint32_t low, high;  // inclusive, unsigned
};

struct GuardTest {
    enum Register : uint8_t { Eax, Ecx, Edx, Ebx, Esp, Ebp, Esi, Edi };  // the x86 register numbers
    enum class Source : uint8_t {
        Register,  // the register's value
        Pointed,   // the dword at [the register + offset]
        Word,      // the dword at `word`, one the program keeps
        Byte,      // the byte at `word`
    };
    static constexpr int kMaxRanges = 5;

    Source source = Source::Register;
    Register reg = Eax;
    int32_t offset = 0;
    const volatile void* word = nullptr;
    uint32_t mask = 0;  // nonzero: a bit test instead of the ranges
    GuardRange ranges[kMaxRanges] = {};
    uint8_t rangeCount = 0;
    bool runs = true;       // what a match decides
    bool overfull = false;  // given more ranges than fit: the row is refused

    bool ReadsEax() const { return (source == Source::Register || source == Source::Pointed) && reg == Eax; }

    static constexpr GuardTest InRegister(Register reg) { return GuardTest{.source = Source::Register, .reg = reg}; }
    static constexpr GuardTest At(Register reg, int32_t offset) {
        return GuardTest{.source = Source::Pointed, .reg = reg, .offset = offset};
    }
    static constexpr GuardTest WordAt(const volatile void* word) { return GuardTest{.source = Source::Word, .word = word}; }
    static constexpr GuardTest ByteAt(const volatile void* byte) { return GuardTest{.source = Source::Byte, .word = byte}; }

    constexpr GuardTest In(std::initializer_list<GuardRange> list) const {
        GuardTest test = *this;
        for (const GuardRange& range : list) {
            if (test.rangeCount < kMaxRanges)
                test.ranges[test.rangeCount++] = range;
            else
                test.overfull = true;
        }
        return test;
    }
    constexpr GuardTest AnyBit(uint32_t bits) const {
        GuardTest test = *this;
        test.mask = bits;
        return test;
    }
    constexpr GuardTest NotZero() const { return AnyBit(0xFFFFFFFF); }
};

struct Guard {
    using Register = GuardTest::Register;
    static constexpr Register Eax = GuardTest::Eax, Ecx = GuardTest::Ecx, Edx = GuardTest::Edx, Ebx = GuardTest::Ebx,
                              Esp = GuardTest::Esp, Ebp = GuardTest::Ebp, Esi = GuardTest::Esi, Edi = GuardTest::Edi;
    static constexpr int kMaxTests = 4;

    GuardTest tests[kMaxTests] = {};
    uint8_t testCount = 0;
    bool keepsFlags = false;
    // Host instructions of the handler's for every input, run on the skipped path
    // (no relative branches): before the replay where the handler runs first,
    // after it where the replay runs first.
    uint8_t skipped[8] = {};
    uint8_t skippedSize = 0;
    bool overfull = false;  // given more tests or bytes than fit: the row is refused

    constexpr bool Named() const { return testCount != 0 || overfull; }

    // The handler runs when this test matches (and no earlier one decided).
    constexpr Guard RunsWhen(GuardTest test) const { return With(test, true); }
    // The handler is skipped when this test matches (and no earlier one decided).
    constexpr Guard SkipsWhen(GuardTest test) const { return With(test, false); }

    // The usual one-test guards: the handler runs only for a register's value in
    // the ranges, a pointed dword with one of the bits, a word of the program's not 0.
    static constexpr Guard InRanges(Register reg, std::initializer_list<GuardRange> list) {
        return Guard{}.RunsWhen(GuardTest::InRegister(reg).In(list));
    }
    static constexpr Guard PointedBits(Register reg, int32_t offset, uint32_t bits) {
        return Guard{}.RunsWhen(GuardTest::At(reg, offset).AnyBit(bits));
    }
    static constexpr Guard WordSet(const volatile void* word) { return Guard{}.RunsWhen(GuardTest::WordAt(word).NotZero()); }

    constexpr Guard KeepingFlags() const {
        Guard guard = *this;
        guard.keepsFlags = true;
        return guard;
    }
    constexpr Guard Skipped(std::initializer_list<uint8_t> bytes) const {
        Guard guard = *this;
        for (uint8_t b : bytes) {
            if (guard.skippedSize < sizeof guard.skipped)
                guard.skipped[guard.skippedSize++] = b;
            else
                guard.overfull = true;
        }
        return guard;
    }

private:
    constexpr Guard With(GuardTest test, bool runs) const {
        Guard guard = *this;
        test.runs = runs;
        if (guard.testCount < kMaxTests)
            guard.tests[guard.testCount++] = test;
        else
            guard.overfull = true;
        guard.overfull = guard.overfull || test.overfull;
        return guard;
    }
};

}  // namespace ZEL::Patch
