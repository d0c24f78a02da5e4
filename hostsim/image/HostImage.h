#pragma once
// The host's code and data range. The simulator's EXE is linked at the host's
// image base with its first section over this range, so host addresses are real.
#include <cstdint>

namespace HostImage {
constexpr uint32_t kImageBase = 0x400000;
constexpr uint32_t kRangeStart = 0x401000;
constexpr uint32_t kRangeEnd = 0xB41000;

// Makes the whole range writable and executable, as the host's own code pages
// become once the program patches them; returns false when the EXE is not mapped
// at the host's addresses.
bool Prepare();
}  // namespace HostImage
