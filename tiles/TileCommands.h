#pragma once
// The nine tile commands: read and write a trait of any tile by path from a root
// code, fade numbers, and ask for a tile's name, path, counts and id.
#include <span>

#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Tiles::Commands {
// The nine records with their execute functions, for the submodule's binding.
std::span<const PluginCore::Commands::CommandBinding> Bindings();

bool Cmd_Tile(const PluginCore::Commands::CommandArgs& args, uint32_t operation);

bool __cdecl Cmd_tile_GetFloat_Execute(COMMAND_ARGS);
bool __cdecl Cmd_tile_GetString_Execute(COMMAND_ARGS);
bool __cdecl Cmd_tile_HasTrait_Execute(COMMAND_ARGS);
bool __cdecl Cmd_tile_SetFloat_Execute(COMMAND_ARGS);
bool __cdecl Cmd_tile_FadeFloat_Execute(COMMAND_ARGS);
bool __cdecl Cmd_tile_SetString_Execute(COMMAND_ARGS);
bool __cdecl Cmd_tile_GetInfo_Execute(COMMAND_ARGS);
bool __cdecl Cmd_tile_GetName_Execute(COMMAND_ARGS);
bool __cdecl Cmd_tile_GetVar_Execute(COMMAND_ARGS);
}  // namespace ZEL::Tiles::Commands
