// Cost of the tile systems on a hooked event: a scroll delivered through the
// host's caller of the slot to a menu with 100 scroll systems, only the last of
// them visible (the match is last), beside a hooked slot of a menu with none.
#include <cstdio>

#include "BenchTimer.h"
#include "MenuEventHooks.h"
#include "PortWiring.h"
#include "TileSysManager.h"
#include "fakes/MenuTables.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"
#include "image/HostImage.h"
#include "model/Tile.h"

namespace {

namespace Slots = HostSim::MenuTables;
constexpr uint32_t kScrollSlot = 10;

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.2f\t%s\n", what, value, unit); }

void* OpenMenu(uint32_t type, void*& root) {
    root = HostSim::Tiles::MakeTile(nullptr, TileType::Menu, "menu");
    void* menu = HostSim::UI::MakeMenu(type, root);
    HostSim::UI::OpenMenu(menu);
    return menu;
}

double ScrollUs(void* menu) {
    const int calls = 20000;
    return BenchTimer::NsPerCall(calls, [&] {
               Slots::CallSlot(menu, kScrollSlot, 0, 0);
               Slots::ClearCalls();
               HostSim::Tiles::ClearCalls();
           }) /
           1000.0;
}

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    PluginCore::WirePorts();  // the systems ask for their events, and the hooks offer them, as in the game
    void *busyRoot = nullptr, *emptyRoot = nullptr;
    void* busy = OpenMenu(1002, busyRoot);
    void* empty = OpenMenu(1003, emptyRoot);
    ZEL::Menus::Hooks::InstallEventHook(ZEL::Menus::OnScroll, 1003);
    HostSim::UI::Manager().wheelDelta = 120.0f;
    const double none = ScrollUs(empty);
    for (int i = 0; i < 100; ++i) {
        auto* tile = HostSim::Tiles::MakeTile<Tile>(static_cast<Tile*>(busyRoot), TileType::First, "list");
        if (i < 99) HostSim::Tiles::SetValue(tile, TileTrait::Visible, 1.0f);
        if (!ZEL::TileSysManager::CreateSys(tile, ZEL::TileSysManager::Scroll)) return 2;
    }
    const double hundred = ScrollUs(busy);
    const double elsewhere = ScrollUs(empty);
    Measure("hooked scroll, no systems", none, "us/event");
    Measure("hooked scroll, 100 systems, the match last", hundred, "us/event");
    Measure("100 systems / none", hundred / none, "x");
    Measure("hooked scroll, the 100 systems in another menu", elsewhere, "us/event");
    std::printf("note: each system before the match is tested for its kind, its menu (the tile's menu found by "
                "walking up) and its visibility (its trait 4001 and its ancestors')\n");
    return 0;
}
