#pragma once
// Patches as rows: each names a host site, the kind of write, its handler or
// value, and where the host continues. One stub shape serves every handler run in
// the middle of host code: the registers, flags and x87 state are saved into a
// context the handler reads and changes by name, restored, the displaced host
// instructions replayed, and the host resumes at the continuation (or wherever
// the handler sent it).
#include <cstddef>
#include <cstdint>

namespace ZEL::Patch {

struct HookContext {
    uint8_t x87[108];  // +0x00 the FSAVE image: the handler runs with an empty x87 stack
    uint32_t edi;      // +0x6C
    uint32_t esi;
    uint32_t ebp;
    uint32_t espAtPushad;  // read only: the stub's esp when it saved the registers
    uint32_t ebx;
    uint32_t edx;
    uint32_t ecx;
    uint32_t eax;
    uint32_t eflags;   // +0x8C
    uint32_t* next;    // +0x90 *next is where the host resumes; the handler may change it

    // esp as it was at the site (the stub pushed the cell and the flags first).
    uint32_t SiteEsp() const { return espAtPushad + 8; }
    // The host's stack at the site: dword i above esp.
    uint32_t& Stack(size_t i) const { return reinterpret_cast<uint32_t*>(SiteEsp())[i]; }
    // x87 register st(i) at the site, from the saved image.
    double St(int i) const;
    // How many x87 registers held values at the site.
    int X87Depth() const;
};
static_assert(offsetof(HookContext, edi) == 0x6C);
static_assert(offsetof(HookContext, eflags) == 0x8C);
static_assert(offsetof(HookContext, next) == 0x90);

using Handler = void(__cdecl*)(HookContext& context);

enum class Kind : uint8_t {
    Jump,        // E9 to `target`
    Call,        // E8 to `target`
    Dword,       // a 4-byte value: a table entry, a pointer in an operand
    Bytes,       // `length` bytes from `bytes`
    Nops,        // `length` no-operation bytes
    MidHandler,  // E9 to a stub that runs `handler`, replays `bytes` (`length`, 5 or more), resumes at `continuation`
};

struct Row {
    uint32_t site;
    Kind kind;
    uint32_t target = 0;        // Jump, Call: the destination; Dword: the value
    Handler handler = nullptr;  // MidHandler
    uint32_t continuation = 0;  // MidHandler: where the host resumes
    const uint8_t* bytes = nullptr;  // Bytes: what to write; MidHandler: the displaced instructions
    uint32_t length = 0;
};

// Writes every row, in order. The displaced instructions of a mid-function row
// must not be relative to their address (no E8/E9/Jcc among them): such sites get
// a named exception beside their table.
void Install(const Row* rows, size_t count);
template <size_t N>
void Install(const Row (&rows)[N]) {
    Install(rows, N);
}

// The stub a mid-function row jumps to (made on first use); for tests and for
// rows that hand the stub to the host some other way.
uint32_t MakeStub(const Row& row);

}  // namespace ZEL::Patch
