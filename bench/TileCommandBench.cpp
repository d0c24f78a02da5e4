// Cost of a tile command: tile_SetFloat through its execute function on a
// five-level path in a menu of a hundred tiles, and the path walk alone.
// Run by hand: bash scripts/bench
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchCommand.h"
#include "BenchHud.h"
#include "BenchTimer.h"
#include "commands/CommandArgs.h"
#include "core/Submodule.h"
#include "extender/FakeExtender.h"
#include "extender/ScriptData.h"
#include "extender/StringVar.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"
#include "image/HostImage.h"
#include "model/TilePaths.h"
#include "TileCommands.h"

using BenchTimer::NsPerCall;

int main() {
    void* root = BenchHud::Open();
    if (!root) return 1;

    // A menu of a hundred tiles: 5 levels of 4 siblings on the way, 80 more beside.
    using HostSim::Tiles::MakeTile;
    void* parent = root;
    int tiles = 1;
    for (int level = 0; level < 5; ++level) {
        void* next = nullptr;
        for (int sibling = 0; sibling < 4; ++sibling, ++tiles) {
            void* tile = MakeTile(parent, TileType::First, ("level" + std::to_string(level) + "_" + std::to_string(sibling)).c_str());
            if (sibling == 3) next = tile;  // the last of the list: the walk passes the others
        }
        parent = next;
    }
    for (; tiles < 100; ++tiles) MakeTile(root, TileType::First, ("filler" + std::to_string(tiles)).c_str());
    HostSim::Tiles::SetValue(parent, TileTrait::User0, 0.0f);
    const char* path = "level0_3\\level1_3\\level2_3\\level3_3\\level4_3";

    std::vector<uint8_t> data = HostSim::ScriptData::Encode(
        {{HostSim::ScriptData::Argument::Text, 0, std::string(path) + "\\user0", 0},
         {HostSim::ScriptData::Argument::Number, 1004, "", 0},
         {HostSim::ScriptData::Argument::Number, 5, "", 0}});
    uint32_t offset = 0;
    double result = 0;
    auto* info = &PluginCore::Commands::kCommandInfo_tile_SetFloat;
    CommandExecuteFn setExecute = BenchCommand::ExecuteOf(ZEL::Tiles::Commands::Bindings(), info);
    if (!setExecute) return 1;
    uint8_t script[0x40] = {};

    double command = NsPerCall(20000, [&] {
        offset = 0;
        setExecute(info->params, data.data(), nullptr, nullptr, script, nullptr, &result, &offset);
    });
    double walk = NsPerCall(200000, [&] { Utilities::GetTileByPath(static_cast<Tile*>(root), path); });
    double extraction = NsPerCall(20000, [&] {
        offset = 0;
        char text[PluginCore::Commands::kFormatBufferSize] = {};
        int32_t rootCode = 0, create = 0;
        float value = 0;
        PluginCore::Commands::CommandArgs args{info->params, data.data(), nullptr, nullptr, script, nullptr, &result,
                                               &offset};
        PluginCore::Commands::ExtractFormatStringArgs(args, info->numParams, text, &rootCode, &value, &create);
    });
    // One line per measurement, "measure<TAB>value<TAB>unit"; other lines are notes.
    std::printf("tile_SetFloat through its execute function (5-level path, 100-tile menu)\t%.0f\tns/call\n", command);
    std::printf("the path walk alone (GetTileByPath)\t%.0f\tns/call\n", walk);
    std::printf("the argument extraction alone (zeroed 16 KB buffer, format string)\t%.0f\tns/call\n", extraction);
    std::printf("tile_SetFloat's result: %g\n", result);
    return 0;
}
