// The editor side's start: as the game's, it needs the other plugin (here its
// editor module) in its version and bEnabled; it has no co-save callbacks, no
// progress patches and no short-code hooks.
#include "EditorXSkills.h"

#include "Ovarix.h"
#include "XSkillSettings.h"
#include "XSkillsInit.h"
#include "log/ModuleLog.h"

namespace ZEL::XSkills {

void Initialize() {
    if (!Ovarix::IsInstalled() || !Settings::bEnabled.GetBool()) return;
    LOG(LogLevel::Message, "ZEL::XSkills::Initialize", "Initializing X-Skills...");
    RegisterOverrideCommands();
    InstallEditorHooks();
    InitShortCodes();
}

}  // namespace ZEL::XSkills
