#pragma once
// The one shape of an execute function, and of binding it to its record. The
// worker takes the command's arguments (and any constants the binding gives it);
// nothing it throws reaches the script engine; the command answers the worker's
// bool, or true when the worker returns nothing or throws.
#include <type_traits>

#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace PluginCore::Commands {

template <auto Worker, auto... Constants>
bool __cdecl Execute(COMMAND_ARGS) {
    try {
        const CommandArgs args = COMMAND_ARGS_FROM_EXECUTE;
        if constexpr (std::is_void_v<decltype(Worker(args, Constants...))>) {
            Worker(args, Constants...);
        } else {
            return Worker(args, Constants...);
        }
    } catch (...) {
    }
    return true;
}

// A record and the execute function of its worker.
template <auto Worker, auto... Constants>
constexpr CommandBinding Bind(CommandInfo& info) {
    return {&info, Execute<Worker, Constants...>};
}

}  // namespace PluginCore::Commands
