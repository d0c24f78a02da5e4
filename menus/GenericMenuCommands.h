#pragma once
// ShowGenericMenu and GetGenericButtonPressed.
#include <span>

#include "MenuCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Menus::GenericMenu::Commands {
// The two records with their execute functions, for the submodule's binding.
std::span<const PluginCore::Commands::CommandBinding> Bindings();

}  // namespace ZEL::Menus::GenericMenu::Commands
