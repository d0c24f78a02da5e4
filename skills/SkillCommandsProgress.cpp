// The progress commands: a skill's uses, experience and advances through its
// ExtraSkill's cells. Without the component, and between a data clear and the
// next linking, no skill has an ExtraSkill: every one keeps its preset.
#include "ExtraSkill.h"
#include "SkillCommandArgs.h"
#include "SkillCommands.h"
#include "XSkillCommandRecords.h"
#include "commands/CommandExecute.h"
#include "model/Player.h"

namespace ZEL::XSkills::Commands {
namespace {

// A skill without a currentExp cell reads 0. UseSkill and ModExp return this value after their
// change.
float CurrentExp(const ExtraSkill* skill) { return skill->currentExp ? *skill->currentExp : 0.0f; }

// Resolve fills actorValue, which HostUse needs. The result is null when the argument does not
// resolve or no ExtraSkill is linked for it.
template <typename Skill>
ExtraSkill* Lookup(const Skill& skill, uint32_t& actorValue) {
    return Resolve(skill, actorValue) ? GetExtraSkill(actorValue) : nullptr;
}

// Every count of an increment goes to the host's skill use as given: the host's
// routine decides; a trigger takes a negative count away itself.
void HostUse(ExtraSkill*, uint32_t actorValue, uint32_t index, float count) {
    // Without a player nothing is used, yet UseSkill still returns the current experience.
    if (Player* player = Player::GetSingleton()) player->UseSkill(actorValue, index, count);
}
// The actor value is not needed here, since the ExtraSkill already names the skill.
void Trigger(ExtraSkill* extra, uint32_t, uint32_t index, float count) { extra->TriggerUse(index, count); }

template <typename Skill, void (*Use)(ExtraSkill*, uint32_t, uint32_t, float)>
void UseSkill(const CommandArgs& args) {
    *args.result = 0.0;
    // Index 0 and count 1.0 are the values used where extraction does not write them.
    Skill skill;
    uint32_t index = 0, actorValue = 0;
    float count = 1.0f;
    if (!PluginCore::Commands::ExtractArgs(args, skill.Output(), &index, &count)) return;
    ExtraSkill* extra = Lookup(skill, actorValue);
    // Stops with result 0 when the skill has no ExtraSkill.
    if (!extra) return;
    // The result is the experience after the use, so one call both uses the skill and reports it.
    Use(extra, actorValue, index, count);
    *args.result = CurrentExp(extra);
}

template <typename Skill>
void ModExp(const CommandArgs& args) {
    *args.result = 0.0;
    Skill skill;
    uint32_t actorValue = 0;
    float amount = 0.0f;
    if (!PluginCore::Commands::ExtractArgs(args, skill.Output(), &amount)) return;
    ExtraSkill* extra = Lookup(skill, actorValue);
    if (!extra) return;
    // The result is the experience after the change, or 0 when the cell is missing.
    extra->ModExperience(amount);
    *args.result = CurrentExp(extra);
}

// The getters: one skill argument, a preset, and what the ExtraSkill gives.
template <typename Skill, double kPreset, double (*Read)(const ExtraSkill&)>
void Get(const CommandArgs& args) {
    *args.result = kPreset;
    // The preset is the result both when extraction fails and when there is no ExtraSkill. For
    // example, GetRequiredSkillExp gives -1 for an unknown skill but 1.0 for a linked skill
    // without a requiredExp cell.
    Skill skill;
    uint32_t actorValue = 0;
    if (!PluginCore::Commands::ExtractArgs(args, skill.Output())) return;
    if (ExtraSkill* extra = Lookup(skill, actorValue)) *args.result = Read(*extra);
}

double ReadExperience(const ExtraSkill& skill) { return CurrentExp(&skill); }
double ReadAdvances(const ExtraSkill& skill) {
    // The signed cell is read as unsigned, so a count of -1 reads as 4294967295.
    return skill.advances ? static_cast<double>(static_cast<uint32_t>(*skill.advances)) : 0.0;
}
double ReadRequired(const ExtraSkill& skill) { return skill.requiredExp ? *skill.requiredExp : 1.0; }

template <typename Skill>
void SetAdvances(const CommandArgs& args) {
    *args.result = 0.0;
    Skill skill;
    uint32_t actorValue = 0;
    int32_t advances = 0;
    if (!PluginCore::Commands::ExtractArgs(args, skill.Output(), &advances)) return;
    ExtraSkill* extra = Lookup(skill, actorValue);
    // A negative count or a missing cell leaves the advances unchanged. The result stays 0 whether
    // or not the write happens.
    if (extra && advances >= 0 && extra->advances) *extra->advances = advances;
}

}  // namespace

std::span<const PluginCore::Commands::CommandBinding> ProgressBindings() {
    using namespace PluginCore::Commands;
    // Each command comes in two bindings, a C one taking a skill code and an F one taking a skill
    // form.
    static constexpr CommandBinding bindings[] = {
        Bind<UseSkill<CodeSkill, HostUse>>(kCommandInfo_IncrementPlayerSkillUseC),
        Bind<UseSkill<FormSkill, HostUse>>(kCommandInfo_IncrementPlayerSkillUseF),
        Bind<UseSkill<CodeSkill, Trigger>>(kCommandInfo_TriggerPlayerSkillUseC),
        Bind<UseSkill<FormSkill, Trigger>>(kCommandInfo_TriggerPlayerSkillUseF),
        Bind<ModExp<CodeSkill>>(kCommandInfo_ModPlayerSkillExpC),
        Bind<ModExp<FormSkill>>(kCommandInfo_ModPlayerSkillExpF),
        Bind<Get<CodeSkill, 0.0, ReadExperience>>(kCommandInfo_GetPlayerSkillUseC),
        Bind<Get<FormSkill, 0.0, ReadExperience>>(kCommandInfo_GetPlayerSkillUseF),
        Bind<Get<CodeSkill, 0.0, ReadAdvances>>(kCommandInfo_GetPlayerSkillAdvancesC),
        Bind<Get<FormSkill, 0.0, ReadAdvances>>(kCommandInfo_GetPlayerSkillAdvancesF),
        Bind<SetAdvances<CodeSkill>>(kCommandInfo_SetPlayerSkillAdvancesC),
        Bind<SetAdvances<FormSkill>>(kCommandInfo_SetPlayerSkillAdvancesF),
        Bind<Get<CodeSkill, -1.0, ReadRequired>>(kCommandInfo_GetRequiredSkillExpC),
        Bind<Get<FormSkill, -1.0, ReadRequired>>(kCommandInfo_GetRequiredSkillExpF),
    };
    // The array is static, so the returned span stays valid for the program's lifetime.
    return bindings;
}

}  // namespace ZEL::XSkills::Commands
