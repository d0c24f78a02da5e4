#include "image/HostImage.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "fakes/MenuTables.h"
#include "fakes/GameData.h"
#include "fakes/SkillHost.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"

extern "C" {
// Laid out by the image: pairs of (host address, fake), ended by a zero pair.
extern const uint32_t HostImage_Jumps[];
extern const uint32_t HostImage_CodeEnd;
extern const uint32_t HostImage_ReadOnlyEnd;
// Host routines run at start, ended by 0, and those run only after the plugins.
extern const uint32_t HostImage_StartRoutines[];
extern const uint32_t HostImage_AfterPluginRoutines[];
// The byte the image holds where no host code is laid: a jump to a fake goes there.
extern const uint32_t HostImage_FreeByte;
// The simulator's own set-up of the image's tables and data, ended by null: run
// once while the image is writable (Lay), and at each fresh start (Reset).
using ImageStep = bool (*)();
extern const ImageStep HostImage_Lay[];
extern const ImageStep HostImage_Reset[];
}

namespace HostImage {
namespace {

bool Protect(uint32_t start, uint32_t end, DWORD protection) {
    DWORD old = 0;
    if (VirtualProtect(reinterpret_cast<void*>(start), end - start, protection, &old)) return true;
    std::fprintf(stderr, "hostsim: VirtualProtect of %08X..%08X failed (%lu)\n", start, end, GetLastError());
    return false;
}

// Each host function the program calls, as a jump to its fake, where the image
// holds no host code of its own (a routine laid there is the fake itself).
bool LayJumps() {
    for (const uint32_t* pair = HostImage_Jumps; pair[0]; pair += 2) {
        auto* site = reinterpret_cast<uint8_t*>(pair[0]);
        size_t free = 0;
        while (free < 5 && site[free] == HostImage_FreeByte) ++free;
        if (free == 0) continue;
        if (free < 5) {
            std::fprintf(stderr, "hostsim: the jump to the fake at %08X would overlap laid host code\n", pair[0]);
            return false;
        }
        site[0] = 0xE9;
        const uint32_t displacement = pair[1] - (pair[0] + 5);
        std::memcpy(site + 1, &displacement, 4);
    }
    return true;
}

bool RunSteps(const ImageStep* steps) {
    for (const ImageStep* step = steps; *step; ++step)
        if (!(*step)()) return false;
    return true;
}

}  // namespace

void RunStartRoutines() {
    for (const uint32_t* routine = HostImage_StartRoutines; *routine; ++routine)
        reinterpret_cast<void(__cdecl*)()>(*routine)();
}

void RunAfterPluginRoutines() {
    RunStartRoutines();
    for (const uint32_t* routine = HostImage_AfterPluginRoutines; *routine; ++routine)
        reinterpret_cast<void(__cdecl*)()>(*routine)();
}

uint32_t CodeEnd() { return HostImage_CodeEnd; }
uint32_t ReadOnlyEnd() { return HostImage_ReadOnlyEnd; }

bool Prepare() {
    if (reinterpret_cast<uintptr_t>(GetModuleHandleA(nullptr)) != kImageBase) {
        std::fprintf(stderr, "hostsim: not mapped at %08X\n", kImageBase);
        return false;
    }
    static bool laid = false;
    if (!laid) {
        if (!Protect(kRangeStart, kRangeEnd, PAGE_EXECUTE_READWRITE) || !LayJumps() || !RunSteps(HostImage_Lay))
            return false;
        FlushInstructionCache(GetCurrentProcess(), reinterpret_cast<void*>(kRangeStart), kRangeEnd - kRangeStart);
        laid = true;
    }
    // From here on every write into code or tables must go through the protection bracket.
    if (!Protect(kRangeStart, CodeEnd(), PAGE_EXECUTE_READ) || !Protect(CodeEnd(), ReadOnlyEnd(), PAGE_READONLY) ||
        !Protect(ReadOnlyEnd(), kRangeEnd, PAGE_READWRITE))
        return false;
    if (!RunSteps(HostImage_Reset)) return false;  // the host's globals as a fresh start has them
    static bool named = false;
    if (!named) {
        RunStartRoutines();
        named = true;
    }
    return true;
}

}  // namespace HostImage

// The game image's steps (its image names them).
extern "C" bool HostSim_LayGameImage() {
    HostSim::Tiles::LayHostData();
    HostSim::SkillHost::LayTables();
    return HostSim::MenuTables::Lay();
}
extern "C" bool HostSim_ResetGameImage() {
    HostSim::UI::Reset();
    HostSim::GameData::Reset();
    return true;
}
