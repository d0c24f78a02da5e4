#pragma once
// Nine commands under bv names that hand their eight arguments to the
// extender's own class, enchantment, quest and map-marker commands, and the
// message box's script.
#include <span>

#include "MenuCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Menus::Forwarders {

// The nine and the message box's source, with their execute functions.
std::span<const PluginCore::Commands::CommandBinding> Bindings();

}  // namespace ZEL::Menus::Forwarders
