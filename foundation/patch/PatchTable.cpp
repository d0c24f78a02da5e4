#include "patch/PatchTable.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "log/ModuleLog.h"
#include "patch/HookSite.h"
#include "patch/X86Decoder.h"

namespace ZEL::Patch {
namespace {

// Stubs live in executable arenas that are never freed: patches are never undone.
class StubArena {
public:
    // Room for up to `size` bytes at a known address; Commit says how many were used.
    uint8_t* Reserve(size_t size) {
        if (!arena_ || used_ + size > kCapacity) {
            if (size > kCapacity) return nullptr;
            arena_ = static_cast<uint8_t*>(VirtualAlloc(nullptr, kCapacity, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE));
            used_ = 0;
            if (!arena_) return nullptr;
        }
        return arena_ + used_;
    }
    void Commit(size_t size) { used_ += (size + 15) & ~size_t{15}; }

private:
    static constexpr size_t kCapacity = 64 * 1024;
    uint8_t* arena_ = nullptr;
    size_t used_ = 0;
};

StubArena& Arena() {
    static StubArena arena;
    return arena;
}

// The words a stub writes as it runs (where the host resumes) live in pages of
// their own, never beside code: a store into a line of code that runs throws the
// processor's pipeline away (it must assume the code changed), which cost a
// pass-through row hundreds of nanoseconds.
class CellArena {
public:
    uint32_t* New() {
        if (!page_ || used_ == kCells) {
            page_ = static_cast<uint32_t*>(VirtualAlloc(nullptr, kCells * 4, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
            used_ = 0;
            if (!page_) return nullptr;
        }
        return page_ + used_++;
    }

private:
    static constexpr size_t kCells = 4096 / 4;
    uint32_t* page_ = nullptr;
    size_t used_ = 0;
};

CellArena& Cells() {
    static CellArena cells;
    return cells;
}

// Emits code for a known final address, so that relative operands can be computed.
class Emitter {
public:
    explicit Emitter(uint32_t base) : base_(base) {}
    void Byte(uint8_t b) { code_.push_back(b); }
    void Bytes(std::initializer_list<uint8_t> bytes) { code_.insert(code_.end(), bytes); }
    template <size_t N>
    void Bytes(const uint8_t (&bytes)[N]) {
        code_.insert(code_.end(), bytes, bytes + N);
    }
    void Dword(uint32_t value) {
        for (int i = 0; i < 4; ++i) code_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    // A rel32 operand that ends where it is written.
    void Relative(uint32_t target) { Dword(target - (Here() + 4)); }
    uint32_t Here() const { return base_ + static_cast<uint32_t>(code_.size()); }
    size_t Size() const { return code_.size(); }
    const uint8_t* Data() const { return code_.data(); }
    void PatchDword(size_t at, uint32_t value) { std::memcpy(&code_[at], &value, 4); }
    void PatchByte(size_t at, uint8_t value) { code_[at] = value; }
    uint32_t Base() const { return base_; }

private:
    uint32_t base_;
    std::vector<uint8_t> code_;
};

// Copies host instructions that stood at `origin` (0: they have no address of
// their own, so none may be relative), re-encoding each relative branch to reach
// the same target from the stub. A branch into [guardStart, guardEnd), the bytes
// the patch overwrote, could not work and is refused.
const char* EmitRelocated(Emitter& e, const Code& code, uint32_t origin, uint32_t guardStart, uint32_t guardEnd) {
    for (size_t at = 0; at < code.size;) {
        X86::Instruction instruction;
        if (!X86::Decode(code.bytes + at, code.size - at, instruction)) return "a displaced instruction the stub cannot copy";
        if (instruction.branch == X86::Branch::None) {
            for (size_t i = 0; i < instruction.length; ++i) e.Byte(code.bytes[at + i]);
        } else {
            if (!origin) return "a relative branch in code with no host address";
            const uint32_t target = origin + static_cast<uint32_t>(at) + instruction.length + instruction.relative;
            if (target >= guardStart && target < guardEnd) return "a displaced branch into the patched bytes";
            switch (instruction.branch) {
                case X86::Branch::Call: e.Byte(0xE8); break;
                case X86::Branch::Jump: e.Byte(0xE9); break;
                default: e.Bytes({0x0F, static_cast<uint8_t>(0x80 | instruction.condition)}); break;
            }
            e.Relative(target);
        }
        at += instruction.length;
    }
    return nullptr;
}

// Whether code hands control elsewhere and expects it back: a call in the
// displaced instructions can reach the same stub again before they end.
bool Calls(const Code& code) {
    for (size_t at = 0; at < code.size;) {
        X86::Instruction instruction;
        if (!X86::Decode(code.bytes + at, code.size - at, instruction)) return false;  // refused when copied
        if (instruction.call) return true;
        at += instruction.length;
    }
    return false;
}

// Where each call of a stub whose replayed instructions call out resumes, the
// innermost last: a call that enters the stub again from inside the replay
// must not take the outer call's place. Made with the stub, never freed.
using ResumeStack = std::vector<uint32_t>;
void __cdecl PushResume(ResumeStack* stack, uint32_t next) noexcept { stack->push_back(next); }
uint32_t __cdecl PopResume(ResumeStack* stack) noexcept {
    const uint32_t next = stack->back();
    stack->pop_back();
    return next;
}

// Runs a handler; an exception must not unwind through the host's frames.
void __cdecl Dispatch(HookContext* context, Handler handler) {
    try {
        handler(*context);
    } catch (...) {
        LOG(LogLevel::Error, "ZEL::Patch::Dispatch", "A patch handler failed at a host site; the host resumes at %08X",
            context->next);
    }
}

// What stands in the way of a row's guard; null when it has none or it can be made.
const char* GuardFault(const Row& row) {
    const Guard& guard = row.guard;
    if (!guard.Named()) return nullptr;
    if (guard.overfull) return "a guard with more tests, ranges or bytes than it holds";
    if (!row.handler) return "a guard on a row without a handler";
    if (row.continuation == kLeave) return "a guard on a row that always leaves";
    for (uint8_t i = 0; i < guard.testCount; ++i) {
        const GuardTest& test = guard.tests[i];
        if (!test.mask && !test.rangeCount) return "a guard that tests nothing";
        if (guard.keepsFlags && test.ReadsEax()) return "a guard that keeps the flags in AH and AL cannot read EAX";
    }
    return nullptr;
}

// The guard's tests, then the path that skips the handler: the replay (where it
// has not run yet) with what the handler does for every input, and a direct jump
// to the continuation. The handler's path follows.
const char* EmitGuard(Emitter& e, const Row& row, uint32_t origin, uint32_t guardEnd) {
    const Guard& guard = row.guard;
    const bool keep = guard.keepsFlags;
    constexpr uint8_t kRestoreFlags[] = {0x04, 0x7F, 0x9E, 0x58};  // add al, 7Fh: OF again ; sahf ; pop eax
    if (keep) e.Bytes({0x50, 0x0F, 0x90, 0xC0, 0x9F});              // push eax ; seto al ; lahf
    std::vector<size_t> toRun, toSkip;
    for (uint8_t t = 0; t < guard.testCount; ++t) {
        const GuardTest& test = guard.tests[t];
        const bool byte = test.source == GuardTest::Source::Byte;
        // The ModRM form of the tested value, with `digit` the opcode's extension.
        auto value = [&](uint8_t digit) {
            switch (test.source) {
                case GuardTest::Source::Register: e.Byte(static_cast<uint8_t>(0xC0 | digit << 3 | test.reg)); break;
                case GuardTest::Source::Pointed:
                    e.Byte(static_cast<uint8_t>(0x80 | digit << 3 | test.reg));
                    if (test.reg == GuardTest::Esp) e.Byte(0x24);  // SIB: esp as the base
                    // EAX pushed first moved the host's esp by a dword.
                    e.Dword(static_cast<uint32_t>(test.offset + (keep && test.reg == GuardTest::Esp ? 4 : 0)));
                    break;
                default:
                    e.Byte(static_cast<uint8_t>(0x05 | digit << 3));  // disp32 alone
                    e.Dword(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(test.word)));
                    break;
            }
        };
        auto immediate = [&](uint32_t with) {
            if (byte)
                e.Byte(static_cast<uint8_t>(with));
            else
                e.Dword(with);
        };
        auto compare = [&](uint32_t with) {  // cmp value, imm
            e.Byte(byte ? 0x80 : 0x81);
            value(7);
            immediate(with);
        };
        auto decideIf = [&](uint8_t condition) {  // jcc rel32 to the path the test decides
            e.Bytes({0x0F, static_cast<uint8_t>(0x80 | condition)});
            (test.runs ? toRun : toSkip).push_back(e.Size());
            e.Dword(0);
        };
        constexpr uint8_t kBelow = 0x2, kEqual = 0x4, kNotEqual = 0x5, kBelowOrEqual = 0x6;
        if (test.mask) {
            e.Byte(byte ? 0xF6 : 0xF7);  // test value, imm
            value(0);
            immediate(test.mask);
            decideIf(kNotEqual);
            continue;
        }
        for (uint8_t i = 0; i < test.rangeCount; ++i) {
            GuardRange range = test.ranges[i];
            if (byte) {
                if (range.low > 0xFF) continue;  // no byte lies there
                range.high = std::min<uint32_t>(range.high, 0xFF);
            }
            if (range.low == range.high) {
                compare(range.low);
                decideIf(kEqual);
                continue;
            }
            size_t below = 0;
            if (range.low) {
                compare(range.low);
                e.Bytes({static_cast<uint8_t>(0x70 | kBelow), 0});  // jb: past this range's second compare
                below = e.Size();
            }
            compare(range.high);
            decideIf(kBelowOrEqual);
            if (below) e.PatchByte(below - 1, static_cast<uint8_t>(e.Size() - below));
        }
    }
    auto point = [&](const std::vector<size_t>& jumps) {
        for (size_t at : jumps) e.PatchDword(at, e.Here() - (e.Base() + static_cast<uint32_t>(at) + 4));
    };
    point(toSkip);
    if (keep) e.Bytes(kRestoreFlags);
    const Code skipped(guard.skipped, guard.skippedSize);
    if (const char* why = EmitRelocated(e, skipped, 0, 0, 0)) return why;
    if (row.when == Replay::AfterHandler) {
        if (const char* why = EmitRelocated(e, row.replay, origin, row.site, guardEnd)) return why;
    }
    e.Byte(0xE9);  // jmp continuation
    e.Relative(row.continuation);
    point(toRun);
    if (keep) e.Bytes(kRestoreFlags);
    return nullptr;
}

constexpr uint32_t kNextOffsetAfterRestore = 0x28;  // pushad (32) + flags + x87 flag
static_assert(offsetof(HookContext, next) - offsetof(HookContext, edi) == kNextOffsetAfterRestore);

// Where a row's displaced instructions stood, for their relative branches: their
// own address (0 where they have none) and the end of the bytes the patch takes.
struct Displaced {
    uint32_t origin, guardEnd;
};
Displaced DisplacedOf(const Row& row) {
    const size_t room = row.kind == Kind::Jump || row.kind == Kind::Call ? row.room : 0;
    return {row.site ? row.site + row.replayAt : 0u, row.site + static_cast<uint32_t>(room)};
}

// Moves the emitted stub into the room reserved for it; 0 when it outgrew it.
uint32_t Place(uint8_t* memory, const Emitter& e, size_t estimate, const char*& why) {
    if (e.Size() > estimate) {
        why = "a stub larger than its room";
        return 0;
    }
    std::memcpy(memory, e.Data(), e.Size());
    Arena().Commit(e.Size());
    FlushInstructionCache(GetCurrentProcess(), memory, e.Size());
    return reinterpret_cast<uint32_t>(memory);
}

// Room for a stub of at most `estimate` bytes, or null with `why` said.
uint8_t* ReserveStub(size_t estimate, const char*& why) {
    uint8_t* memory = Arena().Reserve(estimate);
    if (!memory) why = "no memory for the stub";
    return memory;
}

// Makes the stub of a row whose work is its own code: nothing saved, the
// replay where the row places it, then a direct jump on.
uint32_t BuildWorkStub(const Row& row, const char*& why) {
    if (!row.continuation || row.continuation == kLeave) {
        why = "work with nowhere to go on";
        return 0;
    }
    const auto [origin, guardEnd] = DisplacedOf(row);
    const size_t estimate = 16 + row.work.size + 3 * row.replay.size;
    uint8_t* memory = ReserveStub(estimate, why);
    if (!memory) return 0;
    const uint32_t base = reinterpret_cast<uint32_t>(memory);
    Emitter e(base);
    const bool before = row.when == Replay::BeforeHandler;
    if (before && (why = EmitRelocated(e, row.replay, origin, row.site, guardEnd))) return 0;
    if ((why = EmitRelocated(e, row.work, 0, 0, 0))) return 0;
    if (!before && (why = EmitRelocated(e, row.replay, origin, row.site, guardEnd))) return 0;
    e.Byte(0xE9);  // jmp continuation
    e.Relative(row.continuation);
    return Place(memory, e, estimate, why);
}

// Makes the stub of a row with a handler; `why` says what stood in the way.
uint32_t BuildStub(const Row& row, const char*& why) {
    why = nullptr;
    if (!row.handler && row.work.size) return BuildWorkStub(row, why);
    if (!row.handler) {
        why = "no handler";
        return 0;
    }
    if (!row.continuation || (row.continuation == kLeave && !row.epilogue.size)) {
        why = "a handler with nowhere to go on";
        return 0;
    }
    const auto [origin, guardEnd] = DisplacedOf(row);
    // A replay that calls out keeps each call's resume address on a stack of its
    // own; any other keeps it in one cell, written after the handler (a call that
    // entered the site again from inside the handler has used the cell already).
    std::unique_ptr<ResumeStack> resumes(row.when == Replay::AfterHandler && Calls(row.replay) ? new ResumeStack : nullptr);
    // Relative branches grow to their rel32 forms: at most three times their size.
    if ((why = GuardFault(row))) return 0;
    const size_t guarded = row.guard.Named() ? 48 + 176 * row.guard.testCount + 3 * (row.replay.size + 8) : 0;
    const size_t estimate = 128 + (resumes ? 64 : 0) + 3 * (row.replay.size + row.epilogue.size) + guarded;
    uint8_t* memory = ReserveStub(estimate, why);
    if (!memory) return 0;
    const uint32_t base = reinterpret_cast<uint32_t>(memory);
    Emitter e(base);

    if (row.when == Replay::BeforeHandler && (why = EmitRelocated(e, row.replay, origin, row.site, guardEnd))) return 0;
    if (row.guard.Named() && (why = EmitGuard(e, row, origin, guardEnd))) return 0;
    e.Byte(0x68);  // push continuation: HookContext::next
    e.Dword(row.continuation);
    e.Bytes({0x6A, static_cast<uint8_t>(row.x87 ? 1 : 0)});  // push the x87 flag
    e.Byte(0x9C);                                          // pushfd
    e.Byte(0x60);                                          // pushad
    e.Bytes({0x81, 0xEC, 0x6C, 0, 0, 0});                  // sub esp, 108
    if (row.x87) e.Bytes({0xDD, 0x34, 0x24});              // fnsave [esp]: kept, and an empty stack for the handler
    e.Bytes({0x8B, 0xDC});                                 // mov ebx, esp: the context
    e.Byte(0xFC);                                          // cld, as compiled code expects
    e.Bytes({0x83, 0xE4, 0xF0});                           // and esp, -16
    e.Bytes({0x83, 0xEC, 0x08});                           // sub esp, 8
    e.Byte(0x68);                                          // push handler
    e.Dword(reinterpret_cast<uint32_t>(row.handler));
    e.Byte(0x53);                                          // push ebx
    e.Byte(0xE8);                                          // call Dispatch
    e.Relative(reinterpret_cast<uint32_t>(&Dispatch));
    e.Bytes({0x8B, 0xE3});                                 // mov esp, ebx
    if (row.x87) e.Bytes({0xDD, 0x24, 0x24});              // frstor [esp]
    e.Bytes({0x81, 0xC4, 0x6C, 0, 0, 0});                  // add esp, 108
    e.Bytes({0x8B, 0x44, 0x24, kNextOffsetAfterRestore});  // mov eax, [esp + next]
    size_t leaveJump = 0;
    if (row.epilogue.size) {
        e.Bytes({0x83, 0xF8, static_cast<uint8_t>(kLeave)});  // cmp eax, kLeave
        e.Bytes({0x0F, 0x84});                                // je leave
        leaveJump = e.Size();
        e.Dword(0);
    }
    uint32_t* cell = resumes ? nullptr : Cells().New();
    if (!resumes && !cell) {
        why = "no memory for the stub";
        return 0;
    }
    if (resumes) {
        // The saved registers come back from the frame: those the call changes do not matter.
        e.Bytes({0x8B, 0xEC});        // mov ebp, esp
        e.Bytes({0x83, 0xE4, 0xF0});  // and esp, -16
        e.Bytes({0x83, 0xEC, 0x08});  // sub esp, 8
        e.Byte(0x50);                 // push eax: the resume address
        e.Byte(0x68);                 // push resumes
        e.Dword(reinterpret_cast<uint32_t>(resumes.get()));
        e.Byte(0xE8);  // call PushResume
        e.Relative(reinterpret_cast<uint32_t>(&PushResume));
        e.Bytes({0x8B, 0xE5});  // mov esp, ebp
    } else {
        e.Byte(0xA3);  // mov [cell], eax
        e.Dword(reinterpret_cast<uint32_t>(cell));
    }
    const uint8_t restore[] = {0x61, 0x9D, 0x8D, 0x64, 0x24, 0x08};  // popad; popfd; lea esp, [esp + 8]
    for (uint8_t b : restore) e.Byte(b);
    if (row.when == Replay::AfterHandler && (why = EmitRelocated(e, row.replay, origin, row.site, guardEnd))) return 0;
    if (resumes) {
        // A slot for the resume address above the host's stack, then the
        // registers and flags as the replay left them, kept around the pop.
        e.Bytes({0x8D, 0x64, 0x24, 0xFC});  // lea esp, [esp - 4]
        e.Byte(0x9C);                       // pushfd
        e.Byte(0x60);                       // pushad
        e.Byte(0xFC);                       // cld
        e.Bytes({0x8B, 0xEC});              // mov ebp, esp
        e.Bytes({0x83, 0xE4, 0xF0});        // and esp, -16
        e.Bytes({0x83, 0xEC, 0x0C});        // sub esp, 12
        e.Byte(0x68);                       // push resumes
        e.Dword(reinterpret_cast<uint32_t>(resumes.get()));
        e.Byte(0xE8);  // call PopResume
        e.Relative(reinterpret_cast<uint32_t>(&PopResume));
        e.Bytes({0x8B, 0xE5});              // mov esp, ebp
        e.Bytes({0x89, 0x44, 0x24, 0x24});  // mov [esp + 36], eax: the slot
        e.Byte(0x61);                       // popad
        e.Byte(0x9D);                       // popfd
        e.Byte(0xC3);                       // ret: to the resume address, the slot taken
    } else {
        e.Bytes({0xFF, 0x25});  // jmp [cell]
        e.Dword(reinterpret_cast<uint32_t>(cell));
    }
    if (row.epilogue.size) {
        e.PatchDword(leaveJump, e.Here() - (base + static_cast<uint32_t>(leaveJump) + 4));
        for (uint8_t b : restore) e.Byte(b);
        if ((why = EmitRelocated(e, row.epilogue, 0, 0, 0))) return 0;
    }
    if (cell) *cell = row.continuation;
    if (!Place(memory, e, estimate, why)) return 0;
    resumes.release();  // the stub's for good
    return base;
}

uint32_t SharedStub(const Row& row, const char*& why) {
    static std::map<const Row*, uint32_t> made;
    auto found = made.find(&row);
    if (found != made.end()) {
        why = nullptr;
        return found->second;
    }
    const uint32_t stub = BuildStub(row, why);
    if (stub) made[&row] = stub;
    return stub;
}

// Whether a row names a destination at all (a Dword row may write any value, 0 too).
bool NamesDestination(const Row& row) {
    return row.handler || row.work.size || row.stubOf || row.function || row.to || row.kind == Kind::Dword;
}

// What the site leads to; false with `why` set when it cannot be had.
bool Destination(const Row& row, uint32_t& value, const char*& why) {
    why = nullptr;
    if (row.handler || row.work.size) {
        value = BuildStub(row, why);
    } else if (row.stubOf) {
        value = SharedStub(*row.stubOf, why);
    } else if (row.function) {
        value = reinterpret_cast<uint32_t>(row.function);
    } else {
        value = row.to;
        return true;
    }
    return value != 0;
}

uint32_t ReadDword(uint32_t address) {
    uint32_t value;
    std::memcpy(&value, reinterpret_cast<const void*>(static_cast<uintptr_t>(address)), 4);
    return value;
}

// The destination of the E8 or E9 at a site, or 0 when the site holds neither.
uint32_t OldTarget(uint32_t site, uint8_t opcode) {
    const uint8_t first = *reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(site));
    return first == opcode ? site + 5 + ReadDword(site + 1) : 0;
}

// Whether [address, address + length) is memory that can be read (and so is
// there to be made writable).
bool Readable(uint32_t address, size_t length) {
    const uint64_t end = uint64_t{address} + length;
    for (uint64_t at = address; at < end;) {
        MEMORY_BASIC_INFORMATION info;
        if (!VirtualQuery(reinterpret_cast<const void*>(static_cast<uintptr_t>(at)), &info, sizeof info)) return false;
        if (info.State != MEM_COMMIT || (info.Protect & (PAGE_NOACCESS | PAGE_GUARD)) || !info.Protect) return false;
        at = reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize;
    }
    return true;
}

std::string Hex(const uint8_t* bytes, size_t count) {
    std::string text;
    char byte[4];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(byte, sizeof byte, i ? " %02X" : "%02X", bytes[i]);
        text += byte;
    }
    return text;
}

void Refuse(uint32_t site, const char* why) {
    LOG(LogLevel::Error, "ZEL::Patch::Install", "Patch at %08X refused: %s; nothing of its table written", site, why);
}

// The bytes a row expects at its site: the covered ones with the replayed ones
// among them (replayed instructions must be there, whatever else the row
// names), or the dword it expects; empty when it names none.
std::vector<uint8_t> Expected(const Row& row) {
    std::vector<uint8_t> bytes;
    if (row.kind == Kind::Dword) {
        if (row.holds) {
            const uint32_t value = *row.holds;
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }
        return bytes;
    }
    const size_t at = std::min<size_t>(row.replayAt, row.covers.size);
    bytes.assign(row.covers.bytes, row.covers.bytes + at);
    bytes.insert(bytes.end(), row.replay.bytes, row.replay.bytes + row.replay.size);
    bytes.insert(bytes.end(), row.covers.bytes + at, row.covers.bytes + row.covers.size);
    return bytes;
}

// How many bytes a row writes at its site.
size_t Written(const Row& row) {
    switch (row.kind) {
        case Kind::Dword: return 4;
        case Kind::Bytes: return row.bytes.size;
        case Kind::Stub: return 0;
        default: return row.room;
    }
}

// What in a row's own description stands in its way, before its site is read.
static_assert(Code::kCapacity == 40, "the refusal names the capacity");
const char* Malformed(const Row& row) {
    for (const Code* code : {&row.replay, &row.epilogue, &row.bytes, &row.covers, &row.work})
        if (code->cut) return "more than 40 bytes of host code in one list";
    if (row.handler && row.work.size) return "both a handler and work of its own";
    switch (row.kind) {
        case Kind::Jump:
        case Kind::Call:
            if (row.room < 5) return "a jump or call needs five bytes of room";
            if (!NamesDestination(row)) return "no destination";
            break;
        case Kind::Bytes:
            if (!row.bytes.size) return "no bytes to write";
            break;
        default: break;
    }
    if (row.replayAt > row.covers.size) return "replayed bytes placed past the covered ones";
    return GuardFault(row);
}

}  // namespace

Table::Part Table::Add(const Row* rows, size_t count) {
    const Part part{rows_.size(), count};
    for (size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        Ready& ready = rows_.emplace_back();
        if (!row.site || row.kind == Kind::Stub) continue;
        if (row.keep && *row.keep) continue;  // written before
        if (const char* why = Malformed(row)) {
            Refuse(row.site, why);
            ++refused_;
            continue;
        }
        const std::vector<uint8_t> expected = Expected(row);
        const size_t written = Written(row);
        if (!Readable(row.site, std::max(written, expected.size()))) {
            Refuse(row.site, "the site cannot be read");
            ++refused_;
            continue;
        }
        if (row.expect && ReadDword(row.site) != *row.expect) continue;  // another value there: left as it is
        const auto* site = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(row.site));
        if (!expected.empty()) {
            if ((row.covers.size || row.holds) && expected.size() < written) {
                Refuse(row.site, "the row names fewer bytes than it covers");
                ++refused_;
                continue;
            }
            if (std::memcmp(site, expected.data(), expected.size()) != 0) {
                char value[2][16];
                std::snprintf(value[0], sizeof value[0], "%08X", ReadDword(row.site));
                std::snprintf(value[1], sizeof value[1], "%08X", row.holds ? *row.holds : 0);
                const bool dword = row.kind == Kind::Dword;
                const std::string why = "the site holds " + (dword ? value[0] : Hex(site, expected.size())) + ", not " +
                                        (dword ? value[1] : Hex(expected.data(), expected.size())) +
                                        " as the row expects";
                Refuse(row.site, why.c_str());
                ++refused_;
                continue;
            }
        }
        if (refused_) continue;  // the table stays out: no stub is made for it
        uint32_t value = 0;
        const char* why = nullptr;
        if (!Destination(row, value, why)) {
            Refuse(row.site, why ? why : "no destination");
            ++refused_;
            continue;
        }
        if (row.keep) {
            const uint8_t opcode = row.kind == Kind::Call ? 0xE8 : 0xE9;
            const uint32_t old = row.kind == Kind::Dword ? ReadDword(row.site) : OldTarget(row.site, opcode);
            const char* none = !old ? "nothing to keep" : old == value ? "the site leads there already" : nullptr;
            if (none) {
                Refuse(row.site, none);
                ++refused_;
                continue;
            }
            ready.keep = row.keep;
            ready.kept = old;
        }
        ready.site = row.site;
        switch (row.kind) {
            case Kind::Jump:
            case Kind::Call:
                ready.bytes.assign(row.room, 0x90);
                EncodeRelative(ready.bytes.data(), row.kind == Kind::Jump ? 0xE9 : 0xE8, row.site, value);
                break;
            case Kind::Dword:
                for (int b = 0; b < 4; ++b) ready.bytes.push_back(static_cast<uint8_t>(value >> (8 * b)));
                break;
            case Kind::Bytes: ready.bytes.assign(row.bytes.bytes, row.bytes.bytes + row.bytes.size); break;
            case Kind::Nops: ready.bytes.assign(row.room, 0x90); break;
            case Kind::Stub: break;
        }
    }
    return part;
}

size_t Table::Write(Part part) {
    if (refused_) return 0;
    size_t failed = 0;
    for (size_t i = part.first; i < part.first + part.count && i < rows_.size(); ++i) {
        Ready& ready = rows_[i];
        if (!ready.site) continue;
        if (!WriteBytes(ready.site, ready.bytes.data(), static_cast<uint32_t>(ready.bytes.size()))) {
            ++failed;
            continue;
        }
        if (ready.keep) *ready.keep = ready.kept;
        ready.site = 0;  // written: not again
    }
    return failed;
}

size_t Install(const Row* rows, size_t count) {
    Table table;
    table.Add(rows, count);
    return table.Refused() ? table.Refused() : table.Write();
}

size_t Install(const Row& row) { return Install(&row, 1); }

uint32_t MakeStub(const Row& row) {
    const char* why = nullptr;
    return SharedStub(row, why);
}

}  // namespace ZEL::Patch
