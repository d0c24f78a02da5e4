#pragma once
// One host address and the writes that patch it. Each write is bracketed by
// VirtualProtect: made writable and executable, then the old protection restored.
#include <cstdint>

namespace ZEL {

struct HookSite {
    uint32_t address;  // 0: no site, every write is skipped

    // E9 and the displacement to target (5 bytes).
    void WriteJump(uint32_t target);
    // E8 and the displacement to target (5 bytes).
    void WriteCall(uint32_t target);
    // The function pointer into the table at `address`, slot byteOffset / 4.
    void WriteVtableEntry(uint32_t byteOffset, uint32_t function);
};

namespace Patch {
// Writes `length` bytes at a host address inside the protection bracket; nothing
// for address 0. The building block of every other kind of patch.
void WriteBytes(uint32_t address, const void* bytes, uint32_t length);
void WriteDword(uint32_t address, uint32_t value);
void WriteByte(uint32_t address, uint8_t value);
void WriteNops(uint32_t address, uint32_t count);
}  // namespace Patch

}  // namespace ZEL
