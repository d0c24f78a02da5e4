#pragma once
// The game's addresses as plain numbers for the simulator (HostAddress::PathLow_Slot2),
// from the one table the program names them in.
#include <cstdint>

namespace HostAddress {
#define HOST_FUNCTION(cls, name, address, ...) constexpr uint32_t cls##_##name = address;
#define HOST_GLOBAL(cls, name, address, ...) constexpr uint32_t cls##_##name = address;
#define HOST_SITE(cls, name, address) constexpr uint32_t cls##_##name = address;
#include "host/GameAddresses.def"
#undef HOST_FUNCTION
#undef HOST_GLOBAL
#undef HOST_SITE
}  // namespace HostAddress
