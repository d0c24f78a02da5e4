#include "patch/PatchTable.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "patch/HookSite.h"

namespace ZEL::Patch {
namespace {

// Stubs live in one executable arena that is never freed: patches are never undone.
uint8_t* StubMemory(size_t size) {
    static uint8_t* arena = nullptr;
    static size_t used = 0, capacity = 0;
    if (!arena || used + size > capacity) {
        capacity = 64 * 1024;
        arena = static_cast<uint8_t*>(VirtualAlloc(nullptr, capacity, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE));
        used = 0;
        if (!arena) return nullptr;
    }
    uint8_t* block = arena + used;
    used += (size + 15) & ~size_t{15};
    return block;
}

class Emitter {
public:
    void Byte(uint8_t b) { code_.push_back(b); }
    void Bytes(std::initializer_list<uint8_t> bytes) { code_.insert(code_.end(), bytes); }
    void Dword(uint32_t value) {
        for (int i = 0; i < 4; ++i) code_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    // A rel32 operand for an instruction whose last 4 bytes end at the current size.
    void Relative(uint32_t base, uint32_t target) { Dword(target - (base + static_cast<uint32_t>(code_.size()) + 4)); }
    size_t Size() const { return code_.size(); }
    const uint8_t* Data() const { return code_.data(); }

private:
    std::vector<uint8_t> code_;
};

}  // namespace

double HookContext::St(int i) const {
    long double value = 0;
    std::memcpy(&value, x87 + 28 + 10 * i, 10);
    return static_cast<double>(value);
}

int HookContext::X87Depth() const {
    uint16_t status, tags;
    std::memcpy(&status, x87 + 4, 2);
    std::memcpy(&tags, x87 + 8, 2);
    const int top = (status >> 11) & 7;
    int depth = 0;
    for (int i = 0; i < 8 && ((tags >> (2 * ((top + i) & 7))) & 3) != 3; ++i) ++depth;
    return depth;
}

uint32_t MakeStub(const Row& row) {
    constexpr size_t kCellBytes = 4;
    const size_t size = 64 + row.length + kCellBytes;
    uint8_t* memory = StubMemory(size);
    if (!memory) return 0;
    const uint32_t base = reinterpret_cast<uint32_t>(memory);
    const uint32_t cell = base + static_cast<uint32_t>(size - kCellBytes);

    Emitter e;
    e.Bytes({0xC7, 0x05});                  // mov dword [cell], continuation
    e.Dword(cell);
    e.Dword(row.continuation);
    e.Byte(0x68);                           // push cell: HookContext::next
    e.Dword(cell);
    e.Byte(0x9C);                           // pushfd
    e.Byte(0x60);                           // pushad
    e.Bytes({0x81, 0xEC, 0x6C, 0, 0, 0});   // sub esp, 108
    e.Bytes({0xDD, 0x34, 0x24});            // fnsave [esp]: saved, and an empty stack for the handler
    e.Byte(0x54);                           // push esp: &context
    e.Byte(0xE8);                           // call handler
    e.Relative(base, reinterpret_cast<uint32_t>(row.handler));
    e.Bytes({0x83, 0xC4, 0x04});            // add esp, 4
    e.Bytes({0xDD, 0x24, 0x24});            // frstor [esp]
    e.Bytes({0x81, 0xC4, 0x6C, 0, 0, 0});   // add esp, 108
    e.Byte(0x61);                           // popad
    e.Byte(0x9D);                           // popfd
    e.Bytes({0x8D, 0x64, 0x24, 0x04});      // lea esp, [esp + 4]: drop the cell, flags untouched
    for (uint32_t i = 0; i < row.length; ++i) e.Byte(row.bytes[i]);  // the displaced instructions
    e.Bytes({0xFF, 0x25});                  // jmp [cell]
    e.Dword(cell);
    std::memcpy(memory, e.Data(), e.Size());
    std::memcpy(memory + size - kCellBytes, &row.continuation, kCellBytes);
    FlushInstructionCache(GetCurrentProcess(), memory, size);
    return base;
}

void Install(const Row* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        HookSite site{row.site};
        switch (row.kind) {
            case Kind::Jump: site.WriteJump(row.target); break;
            case Kind::Call: site.WriteCall(row.target); break;
            case Kind::Dword: WriteDword(row.site, row.target); break;
            case Kind::Bytes: WriteBytes(row.site, row.bytes, row.length); break;
            case Kind::Nops: WriteNops(row.site, row.length); break;
            case Kind::MidHandler:
                if (!row.site || row.length < 5) break;  // the jump needs five bytes of room
                site.WriteJump(MakeStub(row));
                if (row.length > 5) WriteNops(row.site + 5, row.length - 5);
                break;
        }
    }
}

}  // namespace ZEL::Patch
