#pragma once
// The extender's command table: the commands registered by plugins and a few of
// the extender's own, found by long name (the extender's own first), and the
// plugin that registered a command.
#include <string>
#include <vector>

#include "commands/CommandRecords.h"

namespace HostSim::CommandTable {

// One call of an own command, with the eight arguments it was given.
struct Call {
    std::string command;
    PluginCore::Commands::CommandArgs args;
};

// The extender's own commands that plugins call by name or take over.
const std::vector<CommandInfo*>& ExtenderCommands();
// Calls of the extender's own execute functions, in order.
const std::vector<Call>& Calls();
// An own command that the table then does not have (hidden), or has again.
void Hide(const char* name, bool hidden);
// The own commands whose execute function a plugin replaced, in the table's order.
std::vector<std::string> TakenOver();
// How an own command's result reads (0 number, 1 form, 2 string, 3 array); 0 for any other.
uint32_t ResultKind(const CommandInfo* info);
// Long or short name, without regard to case, over registered and own commands.
CommandInfo* Find(const char* name);
void* Interface();

}  // namespace HostSim::CommandTable
