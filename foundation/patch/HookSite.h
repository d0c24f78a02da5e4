#pragma once
// One host address and the writes that patch it. Each write is bracketed by
// VirtualProtect: made writable and executable, then the old protection restored.
// A page that cannot be made writable is left as it is and logged: writing it
// anyway would crash the host.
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
// for address 0. The building block of every other kind of patch. False (and an
// E line naming the address) when the protection could not be changed.
bool WriteBytes(uint32_t address, const void* bytes, uint32_t length);
bool WriteDword(uint32_t address, uint32_t value);
bool WriteByte(uint32_t address, uint8_t value);
bool WriteNops(uint32_t address, uint32_t count);
// The 5 bytes of a relative jump (E9) or call (E8) at `site` to `target`.
void EncodeRelative(uint8_t* out, uint8_t opcode, uint32_t site, uint32_t target);
}  // namespace Patch

}  // namespace ZEL
