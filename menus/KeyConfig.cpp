// The key configuration: which controls can be configured and which keys bound.
#include <algorithm>
#include <iterator>

#include "MenuHooks.h"

namespace ZEL::Menus::Hooks {
namespace {

// The host's 21 controls and the eight quick keys; 17 stays the host's own.
constexpr uint32_t kControlCount = 29;
constexpr uint32_t kFixedControls[] = {17};
// Escape, the key left of 1 (41), F1..F4 (59..62) and 183.
constexpr uint8_t kRefusedKeys[] = {0x01, 0x29, 0x3B, 0x3C, 0x3D, 0x3E, 0xB7};

template <typename T, size_t N>
bool Holds(const T (&table)[N], T value) {
    return std::find(std::begin(table), std::end(table), value) != std::end(table);
}

}  // namespace

bool __cdecl IsControlConfigurable(uint32_t control) { return control < kControlCount && !Holds(kFixedControls, control); }

bool IsKeyAllowed(uint8_t scanCode) { return !Holds(kRefusedKeys, scanCode); }

}  // namespace ZEL::Menus::Hooks
