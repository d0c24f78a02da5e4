#pragma once
// Patches as rows. A row names a host site, how the site is written (a jump, a
// call, a 4-byte value, bytes, no-ops) and what it leads to: a fixed host address,
// a function of ours with the host's convention, or a stub made from the row that
// runs a handler in the middle of host code. One stub shape serves every handler:
// the host's registers and flags (and, where the row says x87 values are live, the
// x87 state) are saved into a context the handler reads and changes by name; the
// displaced host instructions are replayed before or after it; the host then
// resumes where the row (or the handler, for this one call) says, or the host
// function ends through the row's epilogue.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "patch/StubGuard.h"

namespace ZEL::Patch {

struct HookContext {
    uint8_t x87[108];      // +0x00 the FSAVE image, when the row saves it; the handler then starts with an empty stack
    uint32_t edi;          // +0x6C
    uint32_t esi;          // +0x70
    uint32_t ebp;          // +0x74
    uint32_t espAtPushad;  // +0x78 read only: the stub's esp when it saved the registers
    uint32_t ebx;          // +0x7C
    uint32_t edx;          // +0x80
    uint32_t ecx;          // +0x84
    uint32_t eax;          // +0x88
    uint32_t eflags;       // +0x8C
    uint32_t x87Saved;     // +0x90 1 when x87 holds the host's x87 state
    uint32_t next;         // +0x94 where the host resumes after this call; the handler may change it

    // esp as it was at the site (the stub pushed `next`, the x87 flag and the flags first).
    uint32_t SiteEsp() const { return espAtPushad + 12; }
    // The host's stack at the site: dword i above esp (writable).
    uint32_t& Stack(size_t i) const { return reinterpret_cast<uint32_t*>(SiteEsp())[i]; }
    float& StackFloat(size_t i) const { return reinterpret_cast<float*>(SiteEsp())[i]; }

    // The host's x87 stack at the site, through the saved image: st(i), how many
    // registers hold values, and the changes a handler hands back: st(0)
    // replaced, a value pushed or popped. Only for rows that save the x87 state.
    double St(int i) const;
    int X87Depth() const;
    void SetSt0(double value);
    void PushX87(double value);
    double PopX87();

    // Ends the host function through the row's epilogue instead of resuming, with
    // `result` in EAX.
    void Leave(uint32_t result);
};
static_assert(offsetof(HookContext, edi) == 0x6C);
static_assert(offsetof(HookContext, eax) == 0x88);
static_assert(offsetof(HookContext, next) == 0x94);
static_assert(sizeof(HookContext) == 0x98);

// The value of `next` that takes the row's epilogue.
constexpr uint32_t kLeave = 1;

using Handler = void (*)(HookContext& context);

// Host instructions as bytes, kept in the row itself (room for the longest
// stretch a row covers, a loop of 37 bytes). More than fit are not cut
// silently: the list is marked, and a row holding it is refused.
struct Code {
    static constexpr size_t kCapacity = 40;
    uint8_t size = 0;
    bool cut = false;  // given more than kCapacity bytes
    uint8_t bytes[kCapacity] = {};
    constexpr Code() = default;
    constexpr Code(std::initializer_list<uint8_t> list) {
        for (uint8_t b : list) Append(b);
    }
    constexpr Code(const uint8_t* data, size_t count) {
        for (size_t i = 0; i < count; ++i) Append(data[i]);
    }
    constexpr void Append(uint8_t b) {
        if (size < kCapacity)
            bytes[size++] = b;
        else
            cut = true;
    }
};
// The bytes of `first`, then those of `then`: instructions in the order they stand.
constexpr Code operator+(Code first, const Code& then) {
    for (size_t i = 0; i < then.size; ++i) first.Append(then.bytes[i]);
    first.cut = first.cut || then.cut;
    return first;
}

// The bytes of a relative call or jump at `site` to `target`: what the host
// holds where it calls or jumps to an address of its own.
constexpr Code RelativeAt(uint8_t opcode, uint32_t site, uint32_t target) {
    const uint32_t rel = target - (site + 5);
    return Code{opcode, static_cast<uint8_t>(rel), static_cast<uint8_t>(rel >> 8), static_cast<uint8_t>(rel >> 16),
                static_cast<uint8_t>(rel >> 24)};
}
constexpr Code CallAt(uint32_t site, uint32_t target) { return RelativeAt(0xE8, site, target); }
constexpr Code JumpAt(uint32_t site, uint32_t target) { return RelativeAt(0xE9, site, target); }

enum class Kind : uint8_t {
    Jump,   // E9 at the site, the rest of `room` no-ops
    Call,   // E8 at the site, the rest of `room` no-ops
    Dword,  // a 4-byte value: a table entry, a pointer in an operand
    Bytes,  // `bytes` written at the site
    Nops,   // `room` no-operation bytes
    Stub,   // nothing written: the row only describes a stub that other rows or code reach (`stubOf`, MakeStub)
};

// Where the displaced instructions run, relative to the handler.
enum class Replay : uint8_t { AfterHandler, BeforeHandler };

struct Row {
    uint32_t site = 0;  // 0: no site, the row is skipped
    Kind kind = Kind::Jump;

    // What the site leads to (Jump, Call: the destination; Dword: the value); one of:
    uint32_t to = 0;                 // a host address or any fixed value
    const void* function = nullptr;  // a function of ours, with the convention the host calls it by
    Handler handler = nullptr;       // the stub made for this row
    const Row* stubOf = nullptr;     // the stub made for another row (made once, shared)

    // The stub, for a row with a handler:
    uint32_t continuation = 0;  // where the host resumes; kLeave: every call ends through the epilogue
    Code replay;                // displaced instructions that run again (standing at `replayAt` in the site)
    Replay when = Replay::AfterHandler;
    Code epilogue;              // how the host function ends when the handler leaves
    bool x87 = false;           // x87 values are live at the site: save them around the handler

    uint8_t room = 5;  // Jump, Call: bytes the site gives up; Nops: how many
    Code bytes;        // Bytes: what is written

    // Read before write: the value the site held (Dword: the dword; Call, Jump:
    // the old E8/E9's target) is kept here. A row whose keep already holds a
    // value has been written before and is not written again; a site with
    // nothing to keep (0, no E8/E9) or that already leads where the row would
    // lead is refused, so the kept value is never 0 and never the row's own.
    uint32_t* keep = nullptr;
    // Write only while the site holds this dword; any other value skips the row
    // quietly (a value another plugin may have put there first).
    std::optional<uint32_t> expect;

    // What the site holds before anything of its table is written; any other
    // bytes refuse the row, and with it its whole table: instructions replayed
    // that are not there would crash the host. Jump, Call, Bytes, Nops: the host
    // bytes the row covers besides those it replays, the replayed ones standing
    // at `replayAt` among them. Dword: the value (`holds`). A row that names
    // nothing is not checked.
    Code covers;
    uint8_t replayAt = 0;
    std::optional<uint32_t> holds;
    // The expected bytes are assumed: the simulator's encoding of instructions
    // known only by what they do, or its own where nothing is known of them.
    bool assumed = false;

    // A row with a handler on a hot path: the test that lets its stub skip the
    // handler where it would do nothing (patch/StubGuard.h).
    Guard guard;
    // Instead of a handler: a few instructions of ours (no relative branches) that
    // do its work where it needs no saved state. The stub runs them between the
    // replay's places and jumps on to the continuation.
    Code work;
};

// A table's rows made ready before any is written: each row's bytes and stub
// made and its site checked. A row that cannot be written as it says (a jump
// with less than five bytes of room, no destination, more host code than a row
// holds, a stub that cannot be made, nothing to keep) or whose site holds other
// bytes than it names is refused with an E line naming its site, and then no row
// of the table is written: the table goes in whole or not at all.
class Table {
public:
    // Rows added together, written together, in their order.
    struct Part {
        size_t first = 0, count = 0;
    };
    Part Add(const Row* rows, size_t count);
    template <size_t N>
    Part Add(const Row (&rows)[N]) {
        return Add(rows, N);
    }
    Part Add(std::span<const Row> rows) { return Add(rows.data(), rows.size()); }
    // How many rows were refused so far.
    size_t Refused() const { return refused_; }
    // Writes a part, or every part, unless a row of the table was refused.
    // Returns how many rows could not be written (their pages could not be made
    // writable: each logged by the write).
    size_t Write(Part part);
    size_t Write() { return Write(Part{0, rows_.size()}); }

private:
    // A row made ready: the bytes for its site (none for a row skipped) and the
    // value it keeps.
    struct Ready {
        uint32_t site = 0;
        std::vector<uint8_t> bytes;
        uint32_t* keep = nullptr;
        uint32_t kept = 0;
    };

    std::vector<Ready> rows_;
    size_t refused_ = 0;
};

// A table of these rows, written whole or not at all. Returns how many rows
// were refused or could not be written.
size_t Install(const Row* rows, size_t count);
template <size_t N>
size_t Install(const Row (&rows)[N]) {
    return Install(rows, N);
}
inline size_t Install(std::span<const Row> rows) { return Install(rows.data(), rows.size()); }
size_t Install(const Row& row);

// The stub made for a row with a handler (made on first use, then the same);
// 0 when it cannot be made.
uint32_t MakeStub(const Row& row);

}  // namespace ZEL::Patch
