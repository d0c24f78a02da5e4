/*
 * Writes patches into host code. A jump or call is encoded as its opcode and a rel32 displacement,
 * and every write goes through WriteBytes, which makes the pages writable, copies, restores the
 * old protection and flushes the instruction cache. HookSite methods do nothing for a null
 * address.
 */
#include "patch/HookSite.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "log/ModuleLog.h"

namespace ZEL {
namespace {

void WriteRelative(uint32_t site, uint8_t opcode, uint32_t target) {
    // A null site writes nothing, not even the encoding.
    if (!site) return;
    uint8_t bytes[5];
    Patch::EncodeRelative(bytes, opcode, site, target);
    Patch::WriteBytes(site, bytes, 5);
}

}  // namespace

void HookSite::WriteJump(uint32_t target) { WriteRelative(address, 0xE9, target); }

void HookSite::WriteCall(uint32_t target) { WriteRelative(address, 0xE8, target); }

void HookSite::WriteVtableEntry(uint32_t byteOffset, uint32_t function) {
    // A missing table is a null site, whatever the slot's offset.
    if (!address) return;
    Patch::WriteDword(address + byteOffset, function);
}

namespace Patch {

void EncodeRelative(uint8_t* out, uint8_t opcode, uint32_t site, uint32_t target) {
    out[0] = opcode;
    // The displacement counts from the end of the 5-byte instruction: site 0x1000 and target
    // 0x2000 give 0x2000 - 0x1005 = 0xFFB.
    const uint32_t displacement = target - (site + 5);  // wraps: targets on either side
    std::memcpy(out + 1, &displacement, 4);
}

bool WriteBytes(uint32_t address, const void* bytes, uint32_t length) {
    // Address 0 or length 0 writes nothing and still counts as success.
    if (!address || !length) return true;
    void* site = reinterpret_cast<void*>(static_cast<uintptr_t>(address));
    DWORD old = 0;
    if (!VirtualProtect(site, length, PAGE_EXECUTE_READWRITE, &old)) {
        LOG(LogLevel::Error, "ZEL::Patch::WriteBytes", "Could not make %u bytes at %08X writable (error %lu): left as they are",
            length, address, GetLastError());
        return false;
    }
    std::memcpy(site, bytes, length);
    VirtualProtect(site, length, old, &old);
    // The flush lets the processor see the new bytes rather than the stale ones.
    FlushInstructionCache(GetCurrentProcess(), site, length);
    return true;
}

bool WriteDword(uint32_t address, uint32_t value) { return WriteBytes(address, &value, 4); }

bool WriteByte(uint32_t address, uint8_t value) { return WriteBytes(address, &value, 1); }

bool WriteNops(uint32_t address, uint32_t count) {
    // A count of 0 gives an empty buffer, which WriteBytes accepts without writing.
    std::vector<uint8_t> nops(count, 0x90);
    return WriteBytes(address, nops.data(), count);
}

}  // namespace Patch
}  // namespace ZEL
