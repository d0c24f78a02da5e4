// The editor's execute function for every command record: scripts that use the
// commands compile in the editor, and running them there does nothing. The
// editor registers the game's table at the same opcodes.
#include "CommandRegistrations.h"
#include "commands/CommandBindings.h"
#include "commands/Registration.h"

namespace PluginCore::Commands {

bool __cdecl EditorStubExecute(CommandParam*, void*, void*, void*, void*, void*, double*, uint32_t*) { return true; }

void BindExecuteFunctions() { BindRecords({AllRecords(), RecordCount()}, EditorStubExecute, {}); }

void Initialize() { RegisterCommands(kRegistrations); }

}  // namespace PluginCore::Commands
