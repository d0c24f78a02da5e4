#pragma once
// Commands made known to the simulator's console for one test: each record gets
// its execute function and takes a place among the fake extender's registrations
// (which are cleared first), as a submodule's registration would leave them.
#include <cstdint>
#include <initializer_list>

#include "commands/CommandRecords.h"
#include "commands/Registration.h"
#include "extender/FakeExtender.h"

namespace ConsoleCommands {

struct Command {
    CommandInfo* info;
    CommandExecuteFn execute;
    uint32_t resultKind;  // how the console shows the result: 0 number, 2 string
};

inline void Register(std::initializer_list<Command> commands) {
    auto& registrations = FakeExtender::GetJournal().registrations;
    registrations.clear();
    for (const Command& command : commands) {
        command.info->execute = command.execute;
        registrations.push_back({command.info, 0, command.resultKind});
    }
}

// The game submodule's own binding and registration, into a fresh journal: the
// console then finds every command as a script would.
inline void RegisterGameCommands() {
    FakeExtender::GetJournal() = {};
    PluginCore::Commands::BindExecuteFunctions();
    PluginCore::Commands::Initialize();
}

}  // namespace ConsoleCommands
