#pragma once
// The names the program adds to the host's XML name table: string operators, the
// reference "active", the entity values that ask for tile systems and the
// focus, rotation, locus, ratio and animation-time traits.
#include <cstdint>
#include <span>

namespace ZEL::Tiles {
struct ExtraTileName {
    uint32_t code;
    const char* name;
    const char* alternative;  // registered first under the same code, or null
};
// The 25 rows, in the order they are registered.
std::span<const ExtraTileName> ExtraTileNames();

namespace Hooks {
// Registers every row with the host's name table; the host runs it right after
// registering its own names.
void LoadExtraTileTraits();
}  // namespace Hooks
}  // namespace ZEL::Tiles
