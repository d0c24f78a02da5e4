#include "foundation/TileTestSupport.h"
#include "TilesInit.h"
#include "commands/Registration.h"
#include "extender/FakeExtender.h"
#include "fakes/Console.h"

namespace TileTest {

void InstallTileEngine() {
    static bool installed = false;
    if (installed) return;
    ZEL::Tiles::Hooks::Initialize();
    installed = true;
}

void RegisterGameCommands() {
    HostSim::Console::SetEcho(false);
    FakeExtender::GetJournal() = {};
    PluginCore::Commands::BindExecuteFunctions();
    PluginCore::Commands::Initialize();
}

}  // namespace TileTest
