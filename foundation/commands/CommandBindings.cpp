/*
 * Gives every record the fallback first, then applies the tables in list order, so a record bound
 * in two tables keeps the later table's function.
 */
#include "commands/CommandBindings.h"

namespace PluginCore::Commands {

void BindRecords(std::span<CommandInfo* const> records, CommandExecuteFn fallback,
                 std::initializer_list<std::span<const CommandBinding>> tables) {
    for (CommandInfo* record : records) record->execute = fallback;
    for (std::span<const CommandBinding> table : tables)
        for (const CommandBinding& binding : table) binding.info->execute = binding.execute;
}

}  // namespace PluginCore::Commands
