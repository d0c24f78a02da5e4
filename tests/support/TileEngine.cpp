#include "foundation/TileTestSupport.h"
#include "TilesInit.h"

namespace TileTest {

void InstallTileEngine() {
    static bool installed = false;
    if (installed) return;
    ZEL::Tiles::Hooks::Initialize();
    installed = true;
}

}  // namespace TileTest
