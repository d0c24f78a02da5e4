#pragma once
// How a submodule gives the shared command records their execute functions:
// every record a fallback first, then each component's own table of bindings.
#include <initializer_list>
#include <span>

#include "commands/CommandRecords.h"

namespace PluginCore::Commands {

struct CommandBinding {
    CommandInfo* info;
    CommandExecuteFn execute;
};

// Runs before registration: the extender keeps the records, execute functions
// included. `records` is every record of the composition, once.
void BindRecords(std::span<CommandInfo* const> records, CommandExecuteFn fallback,
                 std::initializer_list<std::span<const CommandBinding>> tables);

}  // namespace PluginCore::Commands
