#pragma once
// The local map's seen state of a position, and the world map's data of a world
// space read and replaced as a string map.
#include <span>

#include "MenuCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Menus::WorldMap {

std::span<const PluginCore::Commands::CommandBinding> Bindings();

}  // namespace ZEL::Menus::WorldMap
