#pragma once
// ShowGenericMenu and GetGenericButtonPressed.
#include <span>

#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Menus::GenericMenu::Commands {
// The two records with their execute functions, for the submodule's binding.
std::span<const PluginCore::Commands::CommandBinding> Bindings();

bool __cdecl Cmd_ShowGenericMenu_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetGenericButtonPressed_Execute(COMMAND_ARGS);
}  // namespace ZEL::Menus::GenericMenu::Commands
