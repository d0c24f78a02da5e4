// The skill-form commands: use values, governing attribute, specialization, the
// code and the form of a skill, its mastery and its name, and the list of every
// skill. Without the component the 21 built-in skills are served by the host's
// own lookup.
#include <cstring>

#include "SkillCommandArgs.h"
#include "SkillCommands.h"
#include "XSkillCommandRecords.h"
#include "commands/CommandExecute.h"
#include "arrays/ArrayResult.h"
#include "arrays/Arrays.h"
#include "host/HostConsole.h"
#include "model/Actor.h"
#include "model/ActorValue.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills::Commands {
namespace {

namespace Cmd = PluginCore::Commands;

constexpr uint32_t kAttributeCount = 8;
constexpr uint32_t kSpecializationCount = 3;
constexpr uint32_t kSecondUse = 1;

template <typename Skill>
TESSkill* Lookup(const Skill& skill) {
    uint32_t actorValue = 0;
    return Resolve(skill, actorValue) ? GetSkillForm(actorValue) : nullptr;
}

// Index 1 names the second use value; any other the first.
float& UseValue(TESSkill* form, uint32_t index) { return form->useValues[index == kSecondUse ? 1 : 0]; }

template <typename Skill>
void GetUseIncrement(const CommandArgs& args) {
    *args.result = 0.0;
    Skill skill;
    uint32_t index = 0;
    if (!Cmd::ExtractArgs(args, skill.Output(), &index)) return;
    if (TESSkill* form = Lookup(skill)) *args.result = UseValue(form, index);
}

template <typename Skill>
void SetUseIncrement(const CommandArgs& args) {
    *args.result = 0.0;
    Skill skill;
    uint32_t index = 0;
    float value = 0.0f;
    if (!Cmd::ExtractArgs(args, &value, skill.Output(), &index)) return;
    if (TESSkill* form = Lookup(skill)) UseValue(form, index) = value;
}

// A field of the form read as an unsigned number, -1 without a form.
template <typename Skill, uint32_t TESSkill::*Field>
void GetField(const CommandArgs& args) {
    *args.result = -1.0;
    Skill skill;
    if (!Cmd::ExtractArgs(args, skill.Output())) return;
    if (TESSkill* form = Lookup(skill)) *args.result = static_cast<double>(form->*Field);
}

// The field := the number when it is below the limit (unsigned): result 1.
template <typename Skill, uint32_t TESSkill::*Field, uint32_t kLimit, uint32_t kDefault>
void SetField(const CommandArgs& args) {
    *args.result = 0.0;
    Skill skill;
    uint32_t value = kDefault;
    if (!Cmd::ExtractArgs(args, skill.Output(), &value)) return;
    TESSkill* form = Lookup(skill);
    if (!form || value >= kLimit) return;
    form->*Field = value;
    *args.result = 1.0;
}

// A form result: the id in the first four bytes, the others 0.
void FormOfCode(const CommandArgs& args) {
    *args.result = 0.0;
    CodeSkill skill;
    if (!Cmd::ExtractArgs(args, skill.Output())) return;
    if (TESSkill* form = Lookup(skill)) std::memcpy(args.result, &form->formID, sizeof form->formID);
}

// On an actor only: the host's rating of the skill.
template <typename Skill>
void GetMasteryLevel(const CommandArgs& args) {
    *args.result = 0.0;
    Skill skill;
    uint32_t actorValue = 0;
    if (!Cmd::ExtractArgs(args, skill.Output())) return;
    if (!Resolve(skill, actorValue)) return;
    auto* actor = static_cast<Actor*>(args.thisObj);
    if (!actor || !actor->IsActor()) return;
    *args.result = static_cast<double>(static_cast<uint32_t>(actor->GetSkillMasteryLevel(actorValue)));
}

// The name of the value as the host gives it, untranslated; the empty text when
// the script's argument did not extract. The text is the result in every case.
void NameOfValue(const CommandArgs& args) {
    uint32_t value = kNoActorValue;
    const char* text = "";
    if (Cmd::ExtractArgs(args, &value)) text = ActorValue::GetName(value);
    Cmd::SetStringResult(args, text ? text : "");
}

// Never reachable by scripts. The text goes into a buffer that holds any text
// argument the extender copies whole.
void ValueOfName(const CommandArgs& args) {
    *args.result = -1.0;
    static char text[Cmd::kTextArgumentSize];
    std::memset(text, 0, sizeof text);
    Cmd::ExtractArgs(args, text);
}

// A failed creation still hands its id 0 to the assignment; both failures are
// printed whether or not the console is open.
void AllSkills(const CommandArgs& args) {
    ArrayElementVector codes;
    ZEL::XSkills::GetAllSkills(codes);
    OBSEArray* array = PluginCore::Arrays::CreateArray(codes, static_cast<Script*>(args.script));
    if (!array) HostConsole::Print("GetAllSkills >> Couldn't create array");
    if (!PluginCore::Arrays::AssignCommandResult(array, args.result))
        HostConsole::Print("GetAllSkills >> Couldn't assign array to command result.");
}

constexpr uint32_t kNoSpecialization = 0xFFFFFFFF;

}  // namespace

std::span<const PluginCore::Commands::CommandBinding> FormBindings() {
    using namespace PluginCore::Commands;
    static constexpr CommandBinding bindings[] = {
        Bind<GetUseIncrement<CodeSkill>>(kCommandInfo_GetSkillUseIncrementC),
        Bind<GetUseIncrement<FormSkill>>(kCommandInfo_GetSkillUseIncrementF),
        Bind<SetUseIncrement<CodeSkill>>(kCommandInfo_SetSkillUseIncrementC),
        Bind<SetUseIncrement<FormSkill>>(kCommandInfo_SetSkillUseIncrementF),
        Bind<GetField<CodeSkill, &TESSkill::governingAttribute>>(kCommandInfo_GetSkillGoverningAttributeC),
        Bind<GetField<FormSkill, &TESSkill::governingAttribute>>(kCommandInfo_GetSkillGoverningAttributeF),
        Bind<SetField<CodeSkill, &TESSkill::governingAttribute, kAttributeCount, 0>>(kCommandInfo_SetSkillGoverningAttributeC),
        Bind<SetField<FormSkill, &TESSkill::governingAttribute, kAttributeCount, 0>>(kCommandInfo_SetSkillGoverningAttributeF),
        Bind<GetField<CodeSkill, &TESSkill::specialization>>(kCommandInfo_GetSkillSpecializationC),
        Bind<GetField<FormSkill, &TESSkill::specialization>>(kCommandInfo_GetSkillSpecializationF),
        Bind<SetField<CodeSkill, &TESSkill::specialization, kSpecializationCount, kNoSpecialization>>(kCommandInfo_SetSkillSpecializationC),
        Bind<SetField<FormSkill, &TESSkill::specialization, kSpecializationCount, kNoSpecialization>>(kCommandInfo_SetSkillSpecializationF),
        Bind<GetField<FormSkill, &TESSkill::actorValue>>(kCommandInfo_GetSkillCode),
        Bind<FormOfCode>(kCommandInfo_GetSkillForm),
        Bind<AllSkills>(kCommandInfo_GetAllSkills),
        Bind<NameOfValue>(kCommandInfo_ActorValueToStringC),
        Bind<ValueOfName>(kCommandInfo_StringToActorValue),
        Bind<GetMasteryLevel<CodeSkill>>(kCommandInfo_GetAVSkillMasteryLevelC),
        Bind<GetMasteryLevel<FormSkill>>(kCommandInfo_GetAVSkillMasteryLevelF),
    };
    return bindings;
}

}  // namespace ZEL::XSkills::Commands
