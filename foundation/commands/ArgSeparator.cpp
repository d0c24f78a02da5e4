#include "commands/Registration.h"
#include "host/HostConsole.h"
#include "model/TESForm.h"

namespace Utilities {

const char* GetArgSeparator(void* script) {
    // Console lines are scripts the host makes at run time, with 0xFF ids.
    if (HostConsole::IsActive() && script && (static_cast<const TESForm*>(script)->formID >> 24) == 0xFF) return "@";
    return "|";
}

}  // namespace Utilities
