#pragma once
// The 37 skill commands' execute functions: the component's own commands, the
// replacements of the extender's skill commands, and the one never reached.
// Each answers true and logs nothing; a failed lookup leaves the result at its
// preset.
#include <span>

#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::XSkills::Commands {
std::span<const PluginCore::Commands::CommandBinding> Bindings();

bool __cdecl Cmd_IncrementPlayerSkillUseC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_IncrementPlayerSkillUseF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_TriggerPlayerSkillUseC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_TriggerPlayerSkillUseF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_ModPlayerSkillExpC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_ModPlayerSkillExpF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetPlayerSkillUseC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetPlayerSkillUseF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetPlayerSkillAdvancesC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetPlayerSkillAdvancesF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_SetPlayerSkillAdvancesC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_SetPlayerSkillAdvancesF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetRequiredSkillExpC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetRequiredSkillExpF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetSkillUseIncrementC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetSkillUseIncrementF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_SetSkillUseIncrementC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_SetSkillUseIncrementF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetSkillGoverningAttributeC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetSkillGoverningAttributeF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_SetSkillGoverningAttributeC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_SetSkillGoverningAttributeF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetSkillSpecializationC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetSkillSpecializationF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_SetSkillSpecializationC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_SetSkillSpecializationF_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetSkillCode_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetSkillForm_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetAllSkills_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetTrainerSkill_Execute(COMMAND_ARGS);
bool __cdecl Cmd_SetTrainerSkillC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetBookSkillTaught_Execute(COMMAND_ARGS);
bool __cdecl Cmd_SetBookSkillTaught_Execute(COMMAND_ARGS);
bool __cdecl Cmd_ActorValueToStringC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_StringToActorValue_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetAVSkillMasteryLevelC_Execute(COMMAND_ARGS);
bool __cdecl Cmd_GetAVSkillMasteryLevelF_Execute(COMMAND_ARGS);
}  // namespace ZEL::XSkills::Commands
