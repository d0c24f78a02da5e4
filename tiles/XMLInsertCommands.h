#pragma once
// The two commands that add XML to an open menu: a text or a prefab file under a
// tile by path, or a tile from one of the menu's named templates.
#include <span>

#include "TileCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Tiles::Commands {
// Both records with their execute functions, for the submodule's binding.
std::span<const PluginCore::Commands::CommandBinding> XMLInsertBindings();

// Result 1 when the text or prefab went in, else 0.
void InsertXML(const PluginCore::Commands::CommandArgs& args);
// Result the new tile's id, else 0.
void InsertXMLTemplate(const PluginCore::Commands::CommandArgs& args);

}  // namespace ZEL::Tiles::Commands
