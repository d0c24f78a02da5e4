#pragma once
// The three commands of the menu-event handlers: set and remove a handler, and
// the name of the event being handled.
#include <span>

#include "MenuCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Menus::Commands {
// The three records with their execute functions, for the submodule's binding.
std::span<const PluginCore::Commands::CommandBinding> Bindings();

}  // namespace ZEL::Menus::Commands
