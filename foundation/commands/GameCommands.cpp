// The game submodule's execute functions for the command records. A command whose
// feature is not in place yet answers true and leaves its result at the preset.
#include "commands/Registration.h"
#include "tiles/TileCommands.h"

namespace PluginCore::Commands {
namespace {

bool __cdecl PendingExecute(CommandParam*, void*, void*, void*, void*, void*, double*, uint32_t*) { return true; }

// The test command takes seven optional arguments and does nothing with them.
bool __cdecl Cmd_Zelto_Test_Execute(CommandParam*, void*, void*, void*, void*, void*, double*, uint32_t*) {
    return true;
}

struct Binding {
    CommandInfo* info;
    CommandExecuteFn execute;
};

using namespace ZEL::Tiles::Commands;

const Binding kBindings[] = {
    {&kCommandInfo_Zelto_Test, Cmd_Zelto_Test_Execute},
    {&kCommandInfo_tile_GetFloat, Cmd_tile_GetFloat_Execute},
    {&kCommandInfo_tile_GetString, Cmd_tile_GetString_Execute},
    {&kCommandInfo_tile_HasTrait, Cmd_tile_HasTrait_Execute},
    {&kCommandInfo_tile_SetFloat, Cmd_tile_SetFloat_Execute},
    {&kCommandInfo_tile_FadeFloat, Cmd_tile_FadeFloat_Execute},
    {&kCommandInfo_tile_SetString, Cmd_tile_SetString_Execute},
    {&kCommandInfo_tile_GetInfo, Cmd_tile_GetInfo_Execute},
    {&kCommandInfo_tile_GetName, Cmd_tile_GetName_Execute},
    {&kCommandInfo_tile_GetVar, Cmd_tile_GetVar_Execute},
};

}  // namespace

void BindExecuteFunctions() {
    CommandInfo* const* records = AllRecords();
    for (uint32_t i = 0; i < RecordCount(); ++i) records[i]->execute = PendingExecute;
    for (const Binding& binding : kBindings) binding.info->execute = binding.execute;
}

}  // namespace PluginCore::Commands
