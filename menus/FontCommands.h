#pragma once
// The two font commands: a font's id by name, and every loaded font by name.
#include <span>

#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Fonts::Commands {
std::span<const PluginCore::Commands::CommandBinding> Bindings();

bool __cdecl Cmd_GetFontLoaded_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetLoadedFonts_Execute(COMMAND_ARGS);
}  // namespace ZEL::Fonts::Commands
