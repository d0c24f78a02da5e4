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

// Host instructions as bytes, kept in the row itself.
struct Code {
    static constexpr size_t kCapacity = 24;
    uint8_t size = 0;
    uint8_t bytes[kCapacity] = {};
    constexpr Code() = default;
    constexpr Code(std::initializer_list<uint8_t> list) {
        for (uint8_t b : list)
            if (size < kCapacity) bytes[size++] = b;
    }
};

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
    Code replay;                // displaced instructions that run again (from the site's first byte)
    Replay when = Replay::AfterHandler;
    Code epilogue;              // how the host function ends when the handler leaves
    bool x87 = false;           // x87 values are live at the site: save them around the handler

    uint8_t room = 5;  // Jump, Call: bytes the site gives up; Nops: how many
    Code bytes;        // Bytes: what is written

    // Read before write: the value the site held (Dword: the dword; Call, Jump:
    // the old E8/E9's target) is kept here. A row whose keep already holds a
    // value has been written before and is not written again.
    uint32_t* keep = nullptr;
    // Write only while the site holds this dword.
    std::optional<uint32_t> expect;
};

// Writes the rows in order. A row that cannot be written as it says (a jump with
// less than five bytes of room, a stub that cannot be made, a page that cannot
// be made writable) is refused with an E line naming its site; nothing of it is
// written. Returns how many rows were refused.
size_t Install(const Row* rows, size_t count);
template <size_t N>
size_t Install(const Row (&rows)[N]) {
    return Install(rows, N);
}
size_t Install(const Row& row);

// The stub made for a row with a handler (made on first use, then the same);
// 0 when it cannot be made.
uint32_t MakeStub(const Row& row);

}  // namespace ZEL::Patch
