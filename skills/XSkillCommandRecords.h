#pragma once
// The extra skills' command records, and the ones that lend their execute
// functions to the extender's own skill commands; the game binds their execute
// functions, the editor its do-nothing one.
#include "commands/CommandRecords.h"

namespace PluginCore::Commands {

// ---- Skills: the "F" forms and the component's own commands
extern CommandInfo kCommandInfo_IncrementPlayerSkillUseF;
extern CommandInfo kCommandInfo_TriggerPlayerSkillUseF;
extern CommandInfo kCommandInfo_ModPlayerSkillExpF;
extern CommandInfo kCommandInfo_GetPlayerSkillUseF;
extern CommandInfo kCommandInfo_GetPlayerSkillAdvancesF;
extern CommandInfo kCommandInfo_SetPlayerSkillAdvancesF;
extern CommandInfo kCommandInfo_GetRequiredSkillExpF;
extern CommandInfo kCommandInfo_GetSkillUseIncrementF;
extern CommandInfo kCommandInfo_SetSkillUseIncrementF;
extern CommandInfo kCommandInfo_GetSkillGoverningAttributeF;
extern CommandInfo kCommandInfo_SetSkillGoverningAttributeF;
extern CommandInfo kCommandInfo_GetSkillSpecializationF;
extern CommandInfo kCommandInfo_SetSkillSpecializationF;
extern CommandInfo kCommandInfo_GetAVSkillMasteryLevelF;
extern CommandInfo kCommandInfo_GetSkillCode;
extern CommandInfo kCommandInfo_GetSkillForm;
extern CommandInfo kCommandInfo_GetAllSkills;
extern CommandInfo kCommandInfo_StringToActorValue;  // never registered, never an override

// ---- Skills: "C" forms and others that replace the extender's commands of the
// same name (some of them are registered as commands as well)
extern CommandInfo kCommandInfo_IncrementPlayerSkillUseC;
extern CommandInfo kCommandInfo_TriggerPlayerSkillUseC;
extern CommandInfo kCommandInfo_ModPlayerSkillExpC;
extern CommandInfo kCommandInfo_GetPlayerSkillUseC;
extern CommandInfo kCommandInfo_GetPlayerSkillAdvancesC;
extern CommandInfo kCommandInfo_SetPlayerSkillAdvancesC;
extern CommandInfo kCommandInfo_GetRequiredSkillExpC;
extern CommandInfo kCommandInfo_GetSkillUseIncrementC;
extern CommandInfo kCommandInfo_SetSkillUseIncrementC;
extern CommandInfo kCommandInfo_GetSkillGoverningAttributeC;
extern CommandInfo kCommandInfo_SetSkillGoverningAttributeC;
extern CommandInfo kCommandInfo_GetSkillSpecializationC;
extern CommandInfo kCommandInfo_SetSkillSpecializationC;
extern CommandInfo kCommandInfo_ActorValueToStringC;
extern CommandInfo kCommandInfo_GetBookSkillTaught;
extern CommandInfo kCommandInfo_SetBookSkillTaught;
extern CommandInfo kCommandInfo_GetTrainerSkill;
extern CommandInfo kCommandInfo_SetTrainerSkillC;
extern CommandInfo kCommandInfo_GetAVSkillMasteryLevelC;

inline constexpr uint32_t kOverrideCount = 19;
// The records whose execute functions replace those of the extender's commands
// of the same long name, in the order they are handed over.
inline constexpr CommandInfo* kOverrides[kOverrideCount] = {
    &kCommandInfo_IncrementPlayerSkillUseC,
    &kCommandInfo_TriggerPlayerSkillUseC,
    &kCommandInfo_ModPlayerSkillExpC,
    &kCommandInfo_GetPlayerSkillUseC,
    &kCommandInfo_GetPlayerSkillAdvancesC,
    &kCommandInfo_SetPlayerSkillAdvancesC,
    &kCommandInfo_GetRequiredSkillExpC,  // also registered
    &kCommandInfo_GetSkillUseIncrementC,
    &kCommandInfo_SetSkillUseIncrementC,
    &kCommandInfo_GetSkillGoverningAttributeC,
    &kCommandInfo_SetSkillGoverningAttributeC,
    &kCommandInfo_GetSkillSpecializationC,  // also registered
    &kCommandInfo_SetSkillSpecializationC,  // also registered
    &kCommandInfo_ActorValueToStringC,
    &kCommandInfo_GetBookSkillTaught,
    &kCommandInfo_SetBookSkillTaught,
    &kCommandInfo_GetTrainerSkill,
    &kCommandInfo_SetTrainerSkillC,         // also registered
    &kCommandInfo_GetAVSkillMasteryLevelC,  // also registered
};

}  // namespace PluginCore::Commands
