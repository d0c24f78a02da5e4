#pragma once
// A virtual slot entered as the host calls one: ECX the object, the arguments
// behind a return address away from host code, caught when it returns there.
#include <cstdint>
#include <vector>

#include "harness/SiteHarness.h"

namespace HostSlotCall {
constexpr uint32_t kReturn = 0x404000;

// `entry` gives the other registers and the flags.
inline HostSim::Harness::Exit Enter(uint32_t address, const void* self, const std::vector<uint32_t>& args,
                                    HostSim::Harness::Entry entry = {}) {
    entry.regs.ecx = reinterpret_cast<uint32_t>(self);
    entry.stack = {kReturn};
    entry.stack.insert(entry.stack.end(), args.begin(), args.end());
    return HostSim::Harness::RunSite(address, entry, {kReturn});
}
}  // namespace HostSlotCall
