#include "image/HostImage.h"

#include <windows.h>

#include <cstdio>

#include "fakes/UI.h"

namespace HostImage {

bool Prepare() {
    if (reinterpret_cast<uintptr_t>(GetModuleHandleA(nullptr)) != kImageBase) {
        std::fprintf(stderr, "hostsim: not mapped at %08X\n", kImageBase);
        return false;
    }
    DWORD old = 0;
    if (!VirtualProtect(reinterpret_cast<void*>(kRangeStart), kRangeEnd - kRangeStart, PAGE_EXECUTE_READWRITE, &old)) {
        std::fprintf(stderr, "hostsim: VirtualProtect of the host range failed (%lu)\n", GetLastError());
        return false;
    }
    HostSim::UI::Reset();  // the host's globals as a fresh start has them
    return true;
}

}  // namespace HostImage
