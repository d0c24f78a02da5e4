#pragma once
// Host addresses as typed constants: Host::<class>::<name>.
#include <cstdint>

#define HOST_FUNCTION(cls, name, address) \
    namespace Host::cls {                 \
    constexpr uint32_t name = address;    \
    }
#define HOST_GLOBAL HOST_FUNCTION
#include "host/GameAddresses.def"
#undef HOST_FUNCTION
#undef HOST_GLOBAL

namespace Host {
// Calls the host function at `address` with the given signature.
template <typename Signature>
inline Signature* At(uint32_t address) {
    return reinterpret_cast<Signature*>(static_cast<uintptr_t>(address));
}
template <typename T>
inline T& GlobalAt(uint32_t address) {
    return *reinterpret_cast<T*>(static_cast<uintptr_t>(address));
}
}  // namespace Host
