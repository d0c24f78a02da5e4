#pragma once
// The host's cursor (position, image) and its text input (the box taking typed
// text, the text-edit menu that asks for a line) for scripts.
#include <span>

#include "MenuCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Menus::TextInput {

std::span<const PluginCore::Commands::CommandBinding> Bindings();

}  // namespace ZEL::Menus::TextInput
