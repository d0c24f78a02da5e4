#include "TileSettings.h"

namespace ZEL::Tiles {
void RegisterINISettings() {}
}  // namespace ZEL::Tiles
