// Cost of the menu hooks on a click: the host's caller of the click slot on a menu
// whose class is hooked (no handlers, then 20 handlers for other menu types)
// against one whose class is not, side by side in one run. Each click reaches the
// host's own click (the tile has trait 4008), which records it as the simulated
// host's slots do; that part costs the same in every row.
#include <cstdio>

#include "BenchExtender.h"
#include "BenchTimer.h"
#include "EventHandlers.h"
#include "MenuEventHooks.h"
#include "extender/FunctionScripts.h"
#include "fakes/MenuTables.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"
#include "image/HostImage.h"
#include "model/Script.h"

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
    return 0;
}
