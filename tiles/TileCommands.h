#pragma once
// The nine tile commands: read and write a trait of any tile by path from a root
// code, fade numbers, and ask for a tile's name, path, counts and id.
#include <span>

#include "TileCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Tiles::Commands {
// The nine records with their execute functions, for the submodule's binding.
std::span<const PluginCore::Commands::CommandBinding> Bindings();

bool Cmd_Tile(const PluginCore::Commands::CommandArgs& args, uint32_t operation);

}  // namespace ZEL::Tiles::Commands
