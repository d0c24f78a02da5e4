// Cost of the menu hooks on a click: the host's caller of the click slot on a menu
// whose class is hooked (no handlers, then 20 handlers for other menu types)
// against one whose class is not, side by side in one run. Each click reaches the
// host's own click (the tile has trait 4008), which records it as the simulated
// host's slots do; that part costs the same in every row. Then a click on a hooked
// class whose menu has a tile system, the event offered to the tile systems through
// the menu-event port, beside the tile systems' handler called directly.
#include <cstdio>

#include "BenchExtender.h"
#include "BenchTimer.h"
#include "EventHandlers.h"
#include "MenuEventHooks.h"
#include "MenuInfo.h"
#include "PortWiring.h"
#include "TileSysManager.h"
#include "extender/FunctionScripts.h"
#include "fakes/MenuTables.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"
#include "image/HostImage.h"
#include "model/Script.h"
#include "model/Tile.h"
#include "ports/MenuEvents.h"

namespace {

namespace Slots = HostSim::MenuTables;

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.2f\t%s\n", what, value, unit); }

void* ClickableMenu(uint32_t type, void*& tile) {
    void* root = HostSim::Tiles::MakeTile(nullptr, TileType::Menu, "menu");
    void* menu = HostSim::UI::MakeMenu(type, root);
    HostSim::UI::OpenMenu(menu);
    tile = HostSim::Tiles::MakeTile(root, TileType::First, "item");
    HostSim::Tiles::SetValue(tile, TileTrait::ClickID, 1.0f);
    return menu;
}

double ClickNs(void* menu, void* tile) {
    const int calls = 200000;
    return BenchTimer::NsPerCall(calls, [&] {
        Slots::CallSlot(menu, 3, 1, reinterpret_cast<uint32_t>(tile));
        Slots::ClearCalls();
    });
}

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    BenchExtender::Use();
    PluginCore::WirePorts();

    void *hookedTile = nullptr, *plainTile = nullptr;
    void* hooked = ClickableMenu(1002, hookedTile);
    void* plain = ClickableMenu(1046, plainTile);
    ZEL::Menus::Hooks::InstallEventHook(ZEL::Menus::OnClick, 1002);

    const double unhooked = ClickNs(plain, plainTile);
    const double bare = ClickNs(hooked, hookedTile);

    auto* script = static_cast<Script*>(HostSim::FunctionScripts::Define(
        0x01000001, {HostSim::FunctionScripts::kInt, HostSim::FunctionScripts::kText, HostSim::FunctionScripts::kInt},
        nullptr));
    int added = 0;
    for (uint16_t type = 1003; added < 20; ++type)
        if (type != 1046) added += ZEL::Menus::EventHandlers::AddHandler("OnClick", {script, type, 0, 1, 0, 0});
    const double withHandlers = ClickNs(hooked, hookedTile);
    const double unhookedAgain = ClickNs(plain, plainTile);

    Measure("unhooked click", unhooked, "ns/click");
    Measure("hooked click, no handlers", bare, "ns/click");
    Measure("hooked / unhooked, no handlers", bare / unhooked, "x");
    Measure("hooked click, 20 handlers for other menu types", withHandlers, "ns/click");
    Measure("hooked / unhooked, 20 handlers elsewhere", withHandlers / unhookedAgain, "x");
    Measure("the hook's own cost, no handlers", bare - unhooked, "ns/click");
    std::printf("note: a hooked click runs the stub (flags and registers saved), the menu's record found by type, the "
                "trait-4008 lookup on the tile, the tile systems' entry and the walk of the click's handlers\n");

    // A menu of its own with a scroll system beside the clicked tile: the click is
    // offered to the tile systems, which walk their list and decline it (no script
    // handler is set for its type).
    void* systemTile = nullptr;
    void* withSystem = ClickableMenu(1047, systemTile);
    auto* scrolled = HostSim::Tiles::MakeTile<Tile>(static_cast<Tile*>(systemTile)->parent, TileType::First, "list");
    if (!ZEL::TileSysManager::CreateSys(scrolled, ZEL::TileSysManager::Scroll)) return 2;
    ZEL::Menus::Hooks::InstallEventHook(ZEL::Menus::OnClick, 1047);
    ZEL::Menus::MenuInfo* info = ZEL::Menus::FindMenuInfoByType(1047);
    const uint32_t params[2] = {1, reinterpret_cast<uint32_t>(systemTile)};
    const int calls = 200000;
    bool vetoed = false;
    const double hookedWithSystem = ClickNs(withSystem, systemTile);
    const double throughPort = BenchTimer::NsPerCall(calls, [&] {
        vetoed |= PluginCore::Ports::OfferMenuEvent(ZEL::Menus::OnClick, info, params);
    });
    const double direct = BenchTimer::NsPerCall(calls, [&] {
        vetoed |= ZEL::TileSysManager::HandleEvent(ZEL::Menus::OnClick, info, params);
    });
    Measure("hooked click, a tile system in the menu", hookedWithSystem, "ns/click");
    Measure("the click offered to the tile systems through the port", throughPort, "ns/call");
    Measure("the tile systems' handler called directly", direct, "ns/call");
    Measure("through the port / direct", throughPort / direct, "x");
    std::printf("note: the port adds one test and one indirect call to the tile systems' handler, whose walk of "
                "the systems dominates it; the hooked click is dominated by the stub, the host's click and the walk of "
                "the 20 script handlers still set for other menu types%s\n",
                vetoed ? " (a click was vetoed: not expected)" : "");
    return 0;
}
