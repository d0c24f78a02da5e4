#pragma once
// A command's execute function as the game binds it, for a benchmark that runs
// the command as the script engine does.
#include <span>

#include "commands/CommandBindings.h"

namespace BenchCommand {

// Null when the bindings hold no command of that record.
inline CommandExecuteFn ExecuteOf(std::span<const PluginCore::Commands::CommandBinding> bindings,
                                  const CommandInfo* info) {
    for (const auto& binding : bindings)
        if (binding.info == info) return binding.execute;
    return nullptr;
}

}  // namespace BenchCommand
