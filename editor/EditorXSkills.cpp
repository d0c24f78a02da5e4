// The editor side's start: as the game's, it needs the other plugin (here its
// editor module) in its version and bEnabled; it has no co-save callbacks, no
// progress patches and no short-code hooks.
#include "EditorXSkills.h"

#include "EditorHooks.h"
#include "Ovarix.h"
#include "XSkillSettings.h"
#include "XSkillsInit.h"
#include "log/ModuleLog.h"

namespace ZEL::XSkills {

// The editor's table and the other plugin's routine go in together: a site that
// holds what the component does not expect keeps the component out, as the
// other plugin's absence would, the E lines naming the sites.
void Initialize() {
    if (!Ovarix::IsInstalled() || !Settings::bEnabled.GetBool()) return;
    Patch::Table table;
    const EditorHooks::Parts parts = EditorHooks::Prepare(table);
    if (table.Refused()) return;
    LOG(LogLevel::Message, "ZEL::XSkills::Initialize", "Initializing X-Skills...");
    RegisterOverrideCommands();
    InstallEditorHooks(table, parts.editor);
    InitShortCodes(table, parts.peer);
}

}  // namespace ZEL::XSkills
