#include "XSkillsInit.h"

#include "Ovarix.h"
#include "ShortCodeHooks.h"
#include "ShortCodes.h"
#include "XSkillHooks.h"
#include "XSkillSerialization.h"
#include "XSkillSettings.h"
#include "log/ModuleLog.h"
#include "serialization/Serialization.h"

namespace ZEL::XSkills {

// The other plugin is looked for first, whatever bEnabled says, so that the log
// tells why the component stays out.
void Initialize() {
    if (!Ovarix::IsInstalled() || !Settings::bEnabled.GetBool()) return;
    LOG(LogLevel::Message, "ZEL::XSkills::Initialize", "Initializing X-Skills...");
    RegisterOverrideCommands();
    Hooks::Install();
    using PluginCore::Serialization::AddCallback;
    using PluginCore::Serialization::CallbackKind;
    AddCallback(CallbackKind::Save, Serialization::SaveCallback);
    AddCallback(CallbackKind::Load, Serialization::LoadCallback);
    AddCallback(CallbackKind::NewGame, Serialization::NewGameCallback);
    ResetShortCodeTable();
    InstallShortCodeHooks();
}

}  // namespace ZEL::XSkills
