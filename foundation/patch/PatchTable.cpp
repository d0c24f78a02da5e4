#include "patch/PatchTable.h"

#include <windows.h>

#include <cstring>
#include <map>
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

// Emits code for a known final address, so that relative operands can be computed.
class Emitter {
public:
    explicit Emitter(uint32_t base) : base_(base) {}
    void Byte(uint8_t b) { code_.push_back(b); }
    void Bytes(std::initializer_list<uint8_t> bytes) { code_.insert(code_.end(), bytes); }
    void Dword(uint32_t value) {
        for (int i = 0; i < 4; ++i) code_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    // A rel32 operand that ends where it is written.
    void Relative(uint32_t target) { Dword(target - (Here() + 4)); }
    uint32_t Here() const { return base_ + static_cast<uint32_t>(code_.size()); }
    size_t Size() const { return code_.size(); }
    const uint8_t* Data() const { return code_.data(); }
    void PatchDword(size_t at, uint32_t value) { std::memcpy(&code_[at], &value, 4); }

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

// Runs a handler; an exception must not unwind through the host's frames.
void __cdecl Dispatch(HookContext* context, Handler handler) {
    try {
        handler(*context);
    } catch (...) {
        LOG(LogLevel::Error, "ZEL::Patch::Dispatch", "A patch handler failed at a host site; the host resumes at %08X",
            context->next);
    }
}

constexpr uint32_t kNextOffsetAfterRestore = 0x28;  // pushad (32) + flags + x87 flag
static_assert(offsetof(HookContext, next) - offsetof(HookContext, edi) == kNextOffsetAfterRestore);

// Makes the stub of a row with a handler; `why` says what stood in the way.
uint32_t BuildStub(const Row& row, const char*& why) {
    why = nullptr;
    if (!row.handler) {
        why = "no handler";
        return 0;
    }
    if (!row.continuation || (row.continuation == kLeave && !row.epilogue.size)) {
        why = "a handler with nowhere to go on";
        return 0;
    }
    const size_t room = row.kind == Kind::Jump || row.kind == Kind::Call ? row.room : 0;
    const uint32_t guardEnd = row.site + static_cast<uint32_t>(room);
    // Relative branches grow to their rel32 forms: at most three times their size.
    const size_t estimate = 128 + 3 * (row.replay.size + row.epilogue.size);
    uint8_t* memory = Arena().Reserve(estimate);
    if (!memory) {
        why = "no memory for the stub";
        return 0;
    }
    const uint32_t base = reinterpret_cast<uint32_t>(memory);
    Emitter e(base);

    if (row.when == Replay::BeforeHandler && (why = EmitRelocated(e, row.replay, row.site, row.site, guardEnd))) return 0;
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
    // The resume address goes to the stub's cell only now, after the handler:
    // a call that entered the site again from inside it has used the cell already.
    e.Byte(0xA3);  // mov [cell], eax
    const size_t firstCell = e.Size();
    e.Dword(0);
    const uint8_t restore[] = {0x61, 0x9D, 0x8D, 0x64, 0x24, 0x08};  // popad; popfd; lea esp, [esp + 8]
    for (uint8_t b : restore) e.Byte(b);
    if (row.when == Replay::AfterHandler && (why = EmitRelocated(e, row.replay, row.site, row.site, guardEnd))) return 0;
    e.Bytes({0xFF, 0x25});  // jmp [cell]
    const size_t secondCell = e.Size();
    e.Dword(0);
    if (row.epilogue.size) {
        e.PatchDword(leaveJump, e.Here() - (base + static_cast<uint32_t>(leaveJump) + 4));
        for (uint8_t b : restore) e.Byte(b);
        if ((why = EmitRelocated(e, row.epilogue, 0, 0, 0))) return 0;
    }
    while (e.Size() % 4) e.Byte(0xCC);
    const uint32_t cell = e.Here();
    e.Dword(row.continuation);
    e.PatchDword(firstCell, cell);
    e.PatchDword(secondCell, cell);
    if (e.Size() > estimate) {
        why = "a stub larger than its room";
        return 0;
    }
    std::memcpy(memory, e.Data(), e.Size());
    Arena().Commit(e.Size());
    FlushInstructionCache(GetCurrentProcess(), memory, e.Size());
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

// What the site leads to; false with `why` set when it cannot be had.
bool Destination(const Row& row, uint32_t& value, const char*& why) {
    why = nullptr;
    if (row.handler) {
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

bool Refuse(const Row& row, const char* why) {
    LOG(LogLevel::Error, "ZEL::Patch::Install", "Patch at %08X refused: %s; nothing written there", row.site, why);
    return false;
}

bool InstallRow(const Row& row) {
    if (!row.site || row.kind == Kind::Stub) return true;
    if (row.keep && *row.keep) return true;  // written before
    if (row.expect && ReadDword(row.site) != *row.expect) return true;
    const char* why = nullptr;
    switch (row.kind) {
        case Kind::Jump:
        case Kind::Call: {
            if (row.room < 5) return Refuse(row, "a jump or call needs five bytes of room");
            uint32_t target = 0;
            if (!Destination(row, target, why)) return Refuse(row, why ? why : "no destination");
            const uint8_t opcode = row.kind == Kind::Jump ? 0xE9 : 0xE8;
            std::vector<uint8_t> bytes(row.room, 0x90);
            EncodeRelative(bytes.data(), opcode, row.site, target);
            const uint32_t old = row.keep ? OldTarget(row.site, opcode) : 0;
            if (!WriteBytes(row.site, bytes.data(), row.room)) return false;
            if (row.keep) *row.keep = old;
            return true;
        }
        case Kind::Dword: {
            uint32_t value = 0;
            if (!Destination(row, value, why)) return Refuse(row, why ? why : "no value");
            const uint32_t old = row.keep ? ReadDword(row.site) : 0;
            if (!WriteDword(row.site, value)) return false;
            if (row.keep) *row.keep = old;
            return true;
        }
        case Kind::Bytes:
            if (!row.bytes.size) return Refuse(row, "no bytes to write");
            return WriteBytes(row.site, row.bytes.bytes, row.bytes.size);
        case Kind::Nops:
            return WriteNops(row.site, row.room);
        case Kind::Stub:
            break;
    }
    return true;
}

}  // namespace

size_t Install(const Row* rows, size_t count) {
    size_t refused = 0;
    for (size_t i = 0; i < count; ++i)
        if (!InstallRow(rows[i])) ++refused;
    return refused;
}

size_t Install(const Row& row) { return Install(&row, 1); }

uint32_t MakeStub(const Row& row) {
    const char* why = nullptr;
    return SharedStub(row, why);
}

}  // namespace ZEL::Patch
