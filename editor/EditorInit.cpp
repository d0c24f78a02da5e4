// The editor submodule's init sequence: settings, the same commands with a
// do-nothing execute (so that scripts using them compile), then the editor side of
// the extra skills. Nothing of the game is patched here.
#include "commands/Registration.h"
#include "core/Submodule.h"
#include "ini/INIManager.h"

namespace ZEL::XSkills {
// The editor side of the extra skills needs the other actor-value plugin; until
// that is built it stays out.
void Initialize() {}
}  // namespace ZEL::XSkills

namespace PluginCore {

namespace Commands {

bool __cdecl EditorStubExecute(CommandParam*, void*, void*, void*, void*, void*, double*, uint32_t*) { return true; }

void BindExecuteFunctions() {
    CommandInfo* const* records = AllRecords();
    for (uint32_t i = 0; i < RecordCount(); ++i) records[i]->execute = EditorStubExecute;
}

}  // namespace Commands

void Initialize() {
    ZEL::INI::INIManager::GetSingleton()->Initialize();
    Commands::Initialize();
    ZEL::XSkills::Initialize();
}

}  // namespace PluginCore
