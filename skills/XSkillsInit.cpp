#include "XSkillsInit.h"

#include "Ovarix.h"
#include "ShortCodeHooks.h"
#include "ShortCodes.h"
#include "XSkillHooks.h"
#include "XSkillSerialization.h"
#include "XSkillSettings.h"
#include "log/ModuleLog.h"
#include "patch/PatchTable.h"
#include "serialization/Serialization.h"

namespace ZEL::XSkills {

// The other plugin is looked for first, whatever bEnabled says, so that the log
// tells why the component stays out. Its patches and the short-code hooks depend
// on each other: every site of both is checked before anything goes in, and a
// site that holds what the component does not expect (another plugin's patch)
// keeps it out as the other plugin's absence would, the E lines naming the sites.
void Initialize() {
    if (!Ovarix::IsInstalled() || !Settings::bEnabled.GetBool()) return;
    Patch::Table table;
    const Patch::Table::Part hooks = Hooks::Prepare(table);
    const Patch::Table::Part shortCodeHooks = PrepareShortCodeHooks(table);
    if (table.Refused()) return;
    LOG(LogLevel::Message, "ZEL::XSkills::Initialize", "Initializing X-Skills...");
    RegisterOverrideCommands();
    Hooks::Install(table, hooks);
    using PluginCore::Serialization::AddCallback;
    using PluginCore::Serialization::CallbackKind;
    AddCallback(CallbackKind::Save, Serialization::SaveCallback);
    AddCallback(CallbackKind::Load, Serialization::LoadCallback);
    AddCallback(CallbackKind::NewGame, Serialization::NewGameCallback);
    ResetShortCodeTable();
    InstallShortCodeHooks(table, shortCodeHooks);
}

}  // namespace ZEL::XSkills
