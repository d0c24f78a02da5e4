/*
 * Pairs each of the 37 skill command records with its execute function in one static table handed
 * out as a span. Most commands come as a pair, a C variant taking the skill as a code and an F
 * variant taking a skill form or token, each with its own execute function; a few, such as
 * GetSkillCode, GetAllSkills, SetTrainerSkillC and the book commands, have a single form.
 */
#include "SkillCommands.h"

namespace ZEL::XSkills::Commands {

// The span views a function-local static array, so it stays valid for the program's life and every
// call returns the same table, in the array's order with C before F in each pair.
std::span<const PluginCore::Commands::CommandBinding> Bindings() {
    using namespace PluginCore::Commands;
    // Each entry holds the record's address, so the records must outlive the table; the array is
    // built once, on the first call.
    static const CommandBinding bindings[] = {
        {&kCommandInfo_IncrementPlayerSkillUseC, Cmd_IncrementPlayerSkillUseC_Execute},
        {&kCommandInfo_IncrementPlayerSkillUseF, Cmd_IncrementPlayerSkillUseF_Execute},
        {&kCommandInfo_TriggerPlayerSkillUseC, Cmd_TriggerPlayerSkillUseC_Execute},
        {&kCommandInfo_TriggerPlayerSkillUseF, Cmd_TriggerPlayerSkillUseF_Execute},
        {&kCommandInfo_ModPlayerSkillExpC, Cmd_ModPlayerSkillExpC_Execute},
        {&kCommandInfo_ModPlayerSkillExpF, Cmd_ModPlayerSkillExpF_Execute},
        {&kCommandInfo_GetPlayerSkillUseC, Cmd_GetPlayerSkillUseC_Execute},
        {&kCommandInfo_GetPlayerSkillUseF, Cmd_GetPlayerSkillUseF_Execute},
        {&kCommandInfo_GetPlayerSkillAdvancesC, Cmd_GetPlayerSkillAdvancesC_Execute},
        {&kCommandInfo_GetPlayerSkillAdvancesF, Cmd_GetPlayerSkillAdvancesF_Execute},
        {&kCommandInfo_SetPlayerSkillAdvancesC, Cmd_SetPlayerSkillAdvancesC_Execute},
        {&kCommandInfo_SetPlayerSkillAdvancesF, Cmd_SetPlayerSkillAdvancesF_Execute},
        {&kCommandInfo_GetRequiredSkillExpC, Cmd_GetRequiredSkillExpC_Execute},
        {&kCommandInfo_GetRequiredSkillExpF, Cmd_GetRequiredSkillExpF_Execute},
        {&kCommandInfo_GetSkillUseIncrementC, Cmd_GetSkillUseIncrementC_Execute},
        {&kCommandInfo_GetSkillUseIncrementF, Cmd_GetSkillUseIncrementF_Execute},
        {&kCommandInfo_SetSkillUseIncrementC, Cmd_SetSkillUseIncrementC_Execute},
        {&kCommandInfo_SetSkillUseIncrementF, Cmd_SetSkillUseIncrementF_Execute},
        {&kCommandInfo_GetSkillGoverningAttributeC, Cmd_GetSkillGoverningAttributeC_Execute},
        {&kCommandInfo_GetSkillGoverningAttributeF, Cmd_GetSkillGoverningAttributeF_Execute},
        {&kCommandInfo_SetSkillGoverningAttributeC, Cmd_SetSkillGoverningAttributeC_Execute},
        {&kCommandInfo_SetSkillGoverningAttributeF, Cmd_SetSkillGoverningAttributeF_Execute},
        {&kCommandInfo_GetSkillSpecializationC, Cmd_GetSkillSpecializationC_Execute},
        {&kCommandInfo_GetSkillSpecializationF, Cmd_GetSkillSpecializationF_Execute},
        {&kCommandInfo_SetSkillSpecializationC, Cmd_SetSkillSpecializationC_Execute},
        {&kCommandInfo_SetSkillSpecializationF, Cmd_SetSkillSpecializationF_Execute},
        {&kCommandInfo_GetSkillCode, Cmd_GetSkillCode_Execute},
        {&kCommandInfo_GetSkillForm, Cmd_GetSkillForm_Execute},
        {&kCommandInfo_GetAllSkills, Cmd_GetAllSkills_Execute},
        {&kCommandInfo_GetTrainerSkill, Cmd_GetTrainerSkill_Execute},
        {&kCommandInfo_SetTrainerSkillC, Cmd_SetTrainerSkillC_Execute},
        {&kCommandInfo_GetBookSkillTaught, Cmd_GetBookSkillTaught_Execute},
        {&kCommandInfo_SetBookSkillTaught, Cmd_SetBookSkillTaught_Execute},
        {&kCommandInfo_ActorValueToStringC, Cmd_ActorValueToStringC_Execute},
        {&kCommandInfo_StringToActorValue, Cmd_StringToActorValue_Execute},
        {&kCommandInfo_GetAVSkillMasteryLevelC, Cmd_GetAVSkillMasteryLevelC_Execute},
        {&kCommandInfo_GetAVSkillMasteryLevelF, Cmd_GetAVSkillMasteryLevelF_Execute},
    };
    // The array converts to a span over all its elements, so adding a binding needs only a new
    // row, since the size comes from the array.
    return bindings;
}

}  // namespace ZEL::XSkills::Commands
