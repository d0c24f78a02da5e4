/*
 * Defines the component's Initialize as one call into Hooks::Initialize, adding nothing else.
 */
#include "TilesInit.h"

namespace ZEL::Tiles {
void Initialize() { Hooks::Initialize(); }
}  // namespace ZEL::Tiles
