// The editor's variants of adding, linking and clearing the skills: a copy of an
// extra skill form starts without an actor value, every skill form on a token
// links with a code of its own, the actor-value field keeps the actor value, ref
// records change only the active file's forms, and after the linking the skills
// follow the other plugin's tokens.
#include "EditorXSkills.h"
#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "SkillLinking.h"
#include "SkillReferences.h"
#include "host/GameDataConstants.h"
#include "log/ModuleLog.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills {

namespace TESSkillEx {

void AddToDataHandler(TESSkill* skill) {
    if (!StartAddToDataHandler(skill)) return;
    // A form the editor makes as a copy of a linked extra skill shares its actor value.
    const uint32_t actorValue = skill->actorValue;
    if (actorValue != kNoActorValue && !IsBuiltinSkill(actorValue) && Linked()) {
        for (TESSkill* other : ExtraSkillList()) {
            if (other->actorValue != actorValue) continue;
            skill->actorValue = kNoActorValue;
            LOG(LogLevel::Debug, "ZEL::XSkills::TESSkillEx::AddToDataHandler", "Duplicated from extra skill (most likely)");
        }
    }
    FinishAddToDataHandler(skill);
}

bool LinkFormEx(TESSkill* skill) {
    const LinkStart start = StartLinkFormEx(skill);
    const uint32_t actorValue = start.actorValue;
    if (actorValue == kNoActorValue) return false;
    const uint8_t code = start.builtin ? static_cast<uint8_t>(actorValue - ActorValueCode::FirstSkill)
                                       : AllocShortCode(actorValue);
    if (code == kNoShortCode) return RefuseLink("No more room for ");
    PutInExtraSkillMap(new ExtraSkill(skill, actorValue, code));
    return FinishLinkFormEx(skill, start.file);
}

bool MayApplyToForm(TESForm* form) {
    if (form->flags & FormFlag::FromActiveFile) return true;
    LOG(LogLevel::Debug, "ZEL::XSkills::TESSkillEx::ApplyRefRecords", "It is no longer from active file and won't be altered");
    return false;
}

}  // namespace TESSkillEx

namespace Hooks {

void DataHandler_PostLink() {
    LinkEverySkill();
    UpdateExtraSkills();
}

void DataHandler_Clear() {
    LOG(LogLevel::Message, "ZEL::XSkills::Hooks::DataHandler_Clear", "DataHandler::Clear");
    for (auto& [actorValue, extra] : ExtraSkillMap()) delete extra;
    ExtraSkillMap().clear();
    for (ExtraSkill* extra : DisplacedExtraSkills()) delete extra;
    DisplacedExtraSkills().clear();
    SimpleList<TESSkill*>& list = ExtraSkillList();
    while (!list.Empty()) {
        TESSkill* skill = list.first.item;
        list.Remove(skill);
        if (!TESForm::IsBuiltinFormID(skill->formID)) skill->VirtualSlot13(1);
    }
    // The built-in forms outlive the clear: their records, read again at the next
    // load, would otherwise stand twice.
    TESSkillEx::ClearRefRecords();
    ResetShortCodeTable();
    Linked() = false;
}

}  // namespace Hooks

}  // namespace ZEL::XSkills
