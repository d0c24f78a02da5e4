#include "TilesInit.h"

namespace ZEL::Tiles {
namespace Hooks {
// The table is still empty.
void Initialize() {}
}  // namespace Hooks
void Initialize() { Hooks::Initialize(); }
}  // namespace ZEL::Tiles
