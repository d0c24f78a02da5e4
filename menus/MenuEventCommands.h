#pragma once
// The three commands of the menu-event handlers: set and remove a handler, and
// the name of the event being handled.
#include <span>

#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Menus::Commands {
// The three records with their execute functions, for the submodule's binding.
std::span<const PluginCore::Commands::CommandBinding> Bindings();

bool __cdecl Cmd_SetMenuEventHandler_Execute(COMMAND_ARGS);
bool __cdecl Cmd_RemoveMenuEventHandler_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetMenuEventType_Execute(COMMAND_ARGS);
}  // namespace ZEL::Menus::Commands
