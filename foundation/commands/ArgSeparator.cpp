#include "commands/Registration.h"
#include "host/HostHeap.h"

namespace Utilities {

const char* GetArgSeparator(void* script) {
    constexpr uint32_t kFormIdOffset = 0x0C;  // TESForm's form id
    // Console lines are scripts the host makes at run time, with 0xFF ids.
    if (HostConsole::IsActive() && script) {
        uint32_t formId = *reinterpret_cast<uint32_t*>(static_cast<char*>(script) + kFormIdOffset);
        if ((formId >> 24) == 0xFF) return "@";
    }
    return "|";
}

}  // namespace Utilities
