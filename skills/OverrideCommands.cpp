// The 19 skill commands of the extender that take the component's execute
// functions: the game's own, the editor's do-nothing one.
#include "XSkillCommandRecords.h"
#include "XSkillSettings.h"
#include "XSkillsInit.h"
#include "commands/Registration.h"
#include "log/ModuleLog.h"

namespace ZEL::XSkills {

void RegisterOverrideCommands() {
    if (!Settings::bOverrideCommands.GetBool()) return;
    g_log->Indent();
    for (CommandInfo* info : PluginCore::Commands::kOverrides) PluginCore::Commands::RegisterOverrideCommand(info);
    g_log->Outdent();
}

}  // namespace ZEL::XSkills
