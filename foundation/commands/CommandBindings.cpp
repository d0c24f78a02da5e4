#include "commands/CommandBindings.h"

namespace PluginCore::Commands {

void BindRecords(CommandExecuteFn fallback, std::initializer_list<std::span<const CommandBinding>> tables) {
    CommandInfo* const* records = AllRecords();
    for (uint32_t i = 0; i < RecordCount(); ++i) records[i]->execute = fallback;
    for (std::span<const CommandBinding> table : tables)
        for (const CommandBinding& binding : table) binding.info->execute = binding.execute;
}

}  // namespace PluginCore::Commands
