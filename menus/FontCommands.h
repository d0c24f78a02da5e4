#pragma once
// The two font commands: a font's id by name, and every loaded font by name.
#include <span>

#include "MenuCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Fonts::Commands {
std::span<const PluginCore::Commands::CommandBinding> Bindings();

}  // namespace ZEL::Fonts::Commands
