// The game's variants of adding, linking and clearing the skills: one skill form
// per actor value, an extra skill's code in its actor-value field, its own
// progress cells, and the forms' ref records applied again after a reload.
#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "SkillLinking.h"
#include "SkillReferences.h"
#include "host/GameDataConstants.h"
#include "log/ModuleLog.h"
#include "model/ActorValue.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills {

namespace TESSkillEx {

void AddToDataHandler(TESSkill* skill) {
    // Finishing runs only when the start step accepts the form.
    if (StartAddToDataHandler(skill)) FinishAddToDataHandler(skill);
}

bool LinkFormEx(TESSkill* skill) {
    constexpr const char* kFunction = "ZEL::XSkills::TESSkillEx::LinkFormEx";
    const LinkStart start = StartLinkFormEx(skill);
    const uint32_t actorValue = start.actorValue;
    // With no actor value from the start step, the link is refused before anything is registered.
    if (actorValue == kNoActorValue) return false;

    // One form per actor value: a second form on a used value is logged and refused, and the first
    // keeps it.
    auto used = SkillFormMap().find(actorValue);
    if (used != SkillFormMap().end()) {
        LOG(LogLevel::Debug, kFunction, "Actor value '%s' (%08X) is already used by %08X",
            ActorValue::GetName(actorValue), actorValue, used->second->formID);
        g_log->Outdent();
        return false;
    }

    ExtraSkill* extra = nullptr;
    if (start.builtin) {
        // A built-in skill's code is its offset from the first skill; actor value 14 gives code 2.
        extra = new ExtraSkill(skill, actorValue, static_cast<uint8_t>(actorValue - ActorValueCode::FirstSkill));
    } else {
        const uint8_t code = AllocShortCode(actorValue);
        extra = new ExtraSkill(skill, actorValue, code);
        // The skill is built before the check and deleted when no dynamic code was free, so it
        // never reaches the maps.
        if (code == kNoShortCode) {
            delete extra;
            return RefuseLink("No more room for ");
        }
        extra->GiveOwnCells();
    }
    ExtraSkillMap()[actorValue] = extra;
    SkillFormMap()[actorValue] = skill;
    // From here an extra skill form's actor-value field holds its dynamic code, while both maps
    // stay keyed by actor value.
    if (!start.builtin) skill->actorValue = extra->shortCode;
    return FinishLinkFormEx(skill, start.file);
}

bool MayApplyToForm(TESForm*) { return true; }

}  // namespace TESSkillEx

namespace Hooks {

void DataHandler_PostLink() { LinkEverySkill(); }

void DataHandler_PostReload() {
    constexpr const char* kFunction = "ZEL::XSkills::Hooks::DataHandler_PostReload";
    LOG(LogLevel::Debug, kFunction, "Re-applying skills");
    g_log->Indent();
    for (TESSkill* skill : ExtraSkillList()) TESSkillEx::ApplyRefRecords(skill, skill->GetFile());
    g_log->Outdent();
}

void DataHandler_Clear() {
    LOG(LogLevel::Message, "ZEL::XSkills::Hooks::DataHandler_Clear", "DataHandler::Clear");
    // The map owns its ExtraSkill objects, so each is deleted before the map is cleared.
    for (auto& [actorValue, extra] : ExtraSkillMap()) delete extra;
    ExtraSkillMap().clear();
    SimpleList<TESSkill*>& list = ExtraSkillList();
    // The list is drained from its head; forms that are not built in also get VirtualSlot4(1) on
    // the way out.
    while (!list.Empty()) {
        TESSkill* skill = list.first.item;
        list.Remove(skill);
        if (!TESForm::IsBuiltinFormID(skill->formID)) skill->VirtualSlot4(1);
    }
    SkillFormMap().clear();
    TESSkillEx::ClearRefRecords();
    // Resetting the table frees every dynamic code for the next linking, which is also when Linked
    // becomes true again.
    ResetShortCodeTable();
    Linked() = false;
}

}  // namespace Hooks

}  // namespace ZEL::XSkills
