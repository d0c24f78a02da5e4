// Cost of a menu-value read against the same read by tile path: the 51st of a
// hundred "item" children counted from the tail, by bvGetMenuChildFloatValue
// (index 50) and by tile_GetFloat ("list\item#51\user0"), both through their
// execute functions in one run. Run by hand: bash scripts/bench
#include <cstdio>
#include <string>
#include <vector>

#include "BenchCommand.h"
#include "BenchHud.h"
#include "BenchTimer.h"
#include "MenuValueCommands.h"
#include "TileCommands.h"
#include "commands/CommandArgs.h"
#include "extender/ScriptData.h"

using BenchTimer::NsPerCall;
using HostSim::ScriptData::Argument;

int main() {
    void* root = BenchHud::Open();
    if (!root) return 1;

    // The HUD's root > list > a hundred "item" children, each with user0 = its
    // position from the tail (1 at the tail).
    using HostSim::Tiles::MakeTile;
    void* list = MakeTile(root, TileType::First, "list");
    constexpr int kChildren = 100;
    for (int i = 0; i < kChildren; ++i)
        HostSim::Tiles::SetValue(MakeTile(list, TileType::First, "item"), TileTrait::User0,
                                 static_cast<float>(kChildren - i));

    std::vector<uint8_t> childData = HostSim::ScriptData::Encode(
        {{Argument::Text, 0, "list#item\\user0", 0}, {Argument::Number, 1004, "", 0}, {Argument::Number, 50, "", 0}});
    std::vector<uint8_t> pathData = HostSim::ScriptData::Encode(
        {{Argument::Text, 0, "list\\item#51\\user0", 0}, {Argument::Number, 1004, "", 0}});
    uint8_t script[0x40] = {};
    uint32_t offset = 0;
    double childResult = 0, pathResult = 0;

    auto* childInfo = &PluginCore::Commands::kCommandInfo_bvGetMenuChildFloatValue;
    CommandExecuteFn childExecute = BenchCommand::ExecuteOf(ZEL::Menus::Values::Bindings(), childInfo);
    if (!childExecute) return 1;
    auto* pathInfo = &PluginCore::Commands::kCommandInfo_tile_GetFloat;
    CommandExecuteFn pathExecute = BenchCommand::ExecuteOf(ZEL::Tiles::Commands::Bindings(), pathInfo);
    if (!pathExecute) return 1;

    const double byIndex = NsPerCall(20000, [&] {
        offset = 0;
        childExecute(childInfo->params, childData.data(), nullptr, nullptr, script, nullptr, &childResult, &offset);
    });
    const double byPath = NsPerCall(20000, [&] {
        offset = 0;
        pathExecute(pathInfo->params, pathData.data(), nullptr, nullptr, script, nullptr, &pathResult, &offset);
    });
    // One line per measurement, "measure<TAB>value<TAB>unit"; other lines are notes.
    std::printf("bvGetMenuChildFloatValue, index 50 of 100 children\t%.0f\tns/call\n", byIndex);
    std::printf("tile_GetFloat by path (item#51, the same child)\t%.0f\tns/call\n", byPath);
    std::printf("bvGetMenuChildFloatValue / tile_GetFloat\t%.2f\tratio\n", byIndex / byPath);
    std::printf("results: %g and %g (51 expected from both)\n", childResult, pathResult);
    return childResult == 51 && pathResult == 51 ? 0 : 1;
}
