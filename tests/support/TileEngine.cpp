#include "foundation/TileTestSupport.h"
#include "PortWiring.h"
#include "TilesInit.h"
#include "commands/Registration.h"
#include "extender/FakeExtender.h"
#include "fakes/Console.h"

namespace TileTest {

void InstallTileEngine() {
    static bool installed = false;
    if (installed) return;
    PluginCore::WirePorts();  // the tile systems reach the menus' hooks, and the hooks them, as in the game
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
