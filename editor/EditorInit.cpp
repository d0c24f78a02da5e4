// The editor submodule's init sequence: the same settings, the same commands with
// a do-nothing execute (so that scripts using them compile), then the editor side
// of the extra skills. Nothing of the game is patched here.
#include "EditorXSkills.h"
#include "SettingsRegistrations.h"
#include "commands/Registration.h"
#include "core/Submodule.h"

void PluginCore::Initialize() {
    ZEL::INI::INIManager::GetSingleton()->Initialize(SettingsRegistrations());
    Commands::BindExecuteFunctions();
    Commands::Initialize();
    ZEL::XSkills::Initialize();
}
