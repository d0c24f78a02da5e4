#pragma once
// Registration of the program's script commands with the extender, replacement of
// the execute function of an existing command, and calls of other commands.
#include <span>

#include "commands/CommandRecords.h"

namespace PluginCore::Commands {

void RegisterPluginCommand(uint32_t opcode, CommandInfo* info, CommandResultKind resultKind);
void RegisterOverrideCommand(CommandInfo* info);
// Runs another command's execute function, looked up once into `cache`.
bool CallCommandByName(const char* name, CommandExecuteFn* cache, CommandParam* params, void* scriptData,
                       void* thisObj, void* containingObj, void* script, void* eventList, double* result,
                       uint32_t* opcodeOffset);
// The extender's command record of that name, or null (also when the extender has
// no command table).
CommandInfo* FindCommand(const char* name);
// Registers every command of the table at its opcode, in the table's order.
void RegisterCommands(std::span<const Registration> table);
// Registers the submodule's commands: each submodule's root defines it, handing
// RegisterCommands the composition's table.
void Initialize();
// Gives every record its execute function (through BindRecords), before
// registration; each submodule's root defines its own.
void BindExecuteFunctions();

}  // namespace PluginCore::Commands

namespace Utilities {
// "@" for a console line while the console is open, else "|".
const char* GetArgSeparator(void* script);
}  // namespace Utilities
