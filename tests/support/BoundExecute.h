#pragma once
// A command's execute function as its feature binds it, for a test that runs the
// command without the submodule's whole binding.
#include <span>

#include "commands/CommandBindings.h"

namespace BoundExecute {

// Null when the bindings hold no command of that record.
inline CommandExecuteFn Of(std::span<const PluginCore::Commands::CommandBinding> bindings, const CommandInfo& info) {
    for (const auto& binding : bindings)
        if (binding.info == &info) return binding.execute;
    return nullptr;
}

}  // namespace BoundExecute
