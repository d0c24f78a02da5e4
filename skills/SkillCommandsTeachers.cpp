// The commands of books and trainers: the object from the argument or from the
// calling reference, its skill read and written through the program's book and
// trainer functions.
#include "SkillCommandArgs.h"
#include "SkillCommands.h"
#include "XSkillCommandRecords.h"
#include "commands/CommandExecute.h"
#include "SkillReferences.h"
#include "host/GameAddresses.h"
#include "host/GameDataConstants.h"
#include "model/Reference.h"
#include "model/TESNPC.h"
#include "model/TESObjectBOOK.h"

namespace ZEL::XSkills::Commands {
namespace {

namespace Cmd = PluginCore::Commands;
namespace Type = Host::TypeDescriptor;

void* Cast(void* object, const TypeDescriptor* from, const TypeDescriptor* to) {
    return object ? Host::RTTI::DynamicCast(object, 0, from, to, 0) : nullptr;
}

TESForm* BaseOfCaller(const CommandArgs& args) {
    auto* caller = static_cast<Reference*>(args.thisObj);
    return caller ? caller->baseForm : nullptr;
}

// A reference argument stands for its base form; no argument for the caller's.
::TESObjectBOOK* FindBook(const CommandArgs& args, TESForm* argument) {
    TESForm* form = argument;
    if (auto* ref = static_cast<Reference*>(Cast(form, Type::TESForm.get(), Type::TESObjectREFR.get()));
        ref && ref->baseForm)
        form = ref->baseForm;
    if (!form) form = BaseOfCaller(args);
    return static_cast<::TESObjectBOOK*>(Cast(form, Type::TESForm.get(), Type::TESObjectBOOK.get()));
}

// The argument, or the caller's base form when it is an NPC.
::TESAIForm* FindTrainer(const CommandArgs& args, TESNPC* argument) {
    TESNPC* npc = argument;
    if (!npc) npc = static_cast<TESNPC*>(Cast(BaseOfCaller(args), Type::TESForm.get(), Type::TESNPC.get()));
    return npc ? &npc->aiForm : nullptr;
}

void GetBookSkillTaught(const CommandArgs& args) {
    *args.result = 0.0;
    TESForm* argument = nullptr;
    if (!Cmd::ExtractArgs(args, &argument)) return;
    ::TESObjectBOOK* book = FindBook(args, argument);
    if (!book) return;
    const uint32_t code = ActorValueToShortCodeEx(TESObjectBOOK::GetTeachesSkillEx(book), true);
    *args.result = code == kNoShortCode ? -1.0 : static_cast<double>(code);
}

// The result is never written.
void SetBookSkillTaught(const CommandArgs& args) {
    uint32_t value = 0;
    TESForm* argument = nullptr;
    if (!Cmd::ExtractArgs(args, &value, &argument)) return;
    if (::TESObjectBOOK* book = FindBook(args, argument)) TESObjectBOOK::SetTeachesSkillEx(book, value);
}

// Written only for a trainer that offers training; no skill gives 255.
void GetTrainerSkill(const CommandArgs& args) {
    TESNPC* argument = nullptr;
    if (!Cmd::ExtractArgs(args, &argument)) return;
    ::TESAIForm* ai = FindTrainer(args, argument);
    if (!ai || !ai->HasServiceFlags(ServiceFlag::Training)) return;
    const uint32_t code = ActorValueToShortCodeEx(ai->GetTrainingSkill(), true);
    *args.result = static_cast<double>(static_cast<uint8_t>(code));
}

// The result is never written, and the service is not asked for.
void SetTrainerSkill(const CommandArgs& args) {
    uint32_t skill = 0;
    TESNPC* argument = nullptr;
    if (!Cmd::ExtractArgs(args, &skill, &argument)) return;
    if (::TESAIForm* ai = FindTrainer(args, argument)) ai->SetTrainingSkill(skill);
}

}  // namespace

std::span<const PluginCore::Commands::CommandBinding> TeacherBindings() {
    using namespace PluginCore::Commands;
    static constexpr CommandBinding bindings[] = {
        Bind<GetBookSkillTaught>(kCommandInfo_GetBookSkillTaught),
        Bind<SetBookSkillTaught>(kCommandInfo_SetBookSkillTaught),
        Bind<GetTrainerSkill>(kCommandInfo_GetTrainerSkill),
        Bind<SetTrainerSkill>(kCommandInfo_SetTrainerSkillC),
    };
    return bindings;
}

}  // namespace ZEL::XSkills::Commands
