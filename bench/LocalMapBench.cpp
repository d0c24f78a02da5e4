// Cost of drawing the local map into a HUD minimap: UpdateLocalMap "minimap" 1004
// through its execute function (the map menu borrowed, both grid-fetch sites
// jumped to the program's stub and put back, the zoom's scale) against the host's
// own redraw of the map menu's tile, unpatched; and its parts: the redraw into
// the tile alone, the four protected site writes, and the tile found by path.
// A HUD minimap may be redrawn every frame. Run by hand: bash scripts/bench
#include <cstdio>
#include <vector>

#include "BenchCommand.h"
#include "BenchHud.h"
#include "BenchTimer.h"
#include "WorldMapCommands.h"
#include "commands/CommandArgs.h"
#include "extender/ScriptData.h"
#include "fakes/HostMenus.h"
#include "fakes/LocalMapRedraw.h"
#include "fakes/TileLayout.h"
#include "host/GameAddresses.h"
#include "LocalMap.h"
#include "model/MapMenu.h"
#include "model/TilePaths.h"
#include "patch/HookSite.h"

using BenchTimer::NsPerCall;
using HostSim::ScriptData::Argument;

int main() {
    void* root = BenchHud::Open();
    if (!root) return 1;
    static HostSim::LocalMapRedraw::RenderObject render;
    auto* minimap = static_cast<HostSim::Tiles::Layout::Tile*>(
        HostSim::Tiles::MakeTile(root, TileType::First, "minimap"));
    minimap->renderObject = &render;
    HostSim::Tiles::SetValue(minimap, 4050, 150.0f);
    auto* mapMenu = static_cast<MapMenu*>(HostSim::HostMenus::OpenMapMenu());

    auto* info = &PluginCore::Commands::kCommandInfo_UpdateLocalMap;
    CommandExecuteFn execute = BenchCommand::ExecuteOf(ZEL::Menus::WorldMap::Bindings(), info);
    if (!execute) return 1;
    std::vector<uint8_t> data =
        HostSim::ScriptData::Encode({{Argument::Text, 0, "minimap", 0}, {Argument::Number, 1004, "", 0}});
    uint8_t script[0x40] = {};
    uint32_t offset = 0;
    double result = 0;
    constexpr int kCalls = 5000;

    const double command = NsPerCall(kCalls, [&] {
        HostSim::LocalMapRedraw::Clear();
        offset = 0;
        execute(info->params, data.data(), nullptr, nullptr, script, nullptr, &result, &offset);
    });
    const double hostRedraw = NsPerCall(kCalls, [&] {
        HostSim::LocalMapRedraw::Clear();
        mapMenu->UpdateLocalMap();
    });
    const ZEL::HookSite sites[] = {{Host::MapMenu::GridEntryFirst}, {Host::MapMenu::GridEntrySecond}};
    const double siteWrites = NsPerCall(kCalls, [&] {
        for (ZEL::HookSite site : sites) site.WriteJump(reinterpret_cast<uint32_t>(&LocalMapGridHook));
        for (ZEL::HookSite site : sites) site.WriteCall(Host::LocalMapGrid::GetEntry.address);
    });
    const double inTile = NsPerCall(kCalls, [&] {
        HostSim::LocalMapRedraw::Clear();
        ZEL::Menus::LocalMap::UpdateInTile(reinterpret_cast<Tile*>(minimap), -1);
    });
    Tile* found = nullptr;
    const double path = NsPerCall(kCalls, [&] { found = Utilities::GetTileByPath(static_cast<Tile*>(root), "minimap"); });

    std::printf("UpdateLocalMap \"minimap\" 1004 (execute function)\t%.2f\tus/call\n", command / 1000);
    std::printf("the host's redraw of the map menu's own tile, unpatched\t%.2f\tus/call\n", hostRedraw / 1000);
    std::printf("UpdateLocalMap / unpatched redraw\t%.2f\tratio\n", command / hostRedraw);
    std::printf("LocalMap::UpdateInTile alone (no extraction, no lookup)\t%.2f\tus/call\n", inTile / 1000);
    std::printf("both sites jumped and put back (four protected writes)\t%.2f\tus/call\n", siteWrites / 1000);
    std::printf("the tile by path\t%.2f\tus/call\n", path / 1000);
    std::printf("result %g (1 expected), scale %g (1.5 expected), path %s\n", result, render.scale,
                found == static_cast<void*>(minimap) ? "found" : "NOT found");
    return result == 1 && render.scale == 1.5f && found == static_cast<void*>(minimap) ? 0 : 1;
}
