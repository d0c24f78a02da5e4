#include "SkillLinking.h"

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "SkillReferences.h"
#include "host/GameDataConstants.h"
#include "log/ModuleLog.h"
#include "model/ActorValue.h"
#include "model/ActorValueToken.h"
#include "model/DataHandler.h"
#include "model/ModFile.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills {
namespace {

void* AsPointer(uint32_t value) { return reinterpret_cast<void*>(static_cast<uintptr_t>(value)); }

// The field names the token of a dynamic actor value as the plugin file wrote it
// (an id relative to the skill's file); it becomes the token's loaded form id, or -1.
void ResolveDynamicActorValue(TESSkill* skill, ModFile* file) {
    constexpr const char* kFunction = "ZEL::XSkills::TESSkillEx::LinkFormEx";
    uint32_t id = skill->actorValue;
    ModFile::ResolveFormID(&id, file);
    LOG(LogLevel::Debug, kFunction, "Resolved %08X to %08X w/ file <%p>", skill->actorValue, id, file);
    TESForm* token = TESForm::LookupByID(id);
    if (!ActorValueToken::Is(token)) {
        LOG(LogLevel::Debug, kFunction,
            "Could not find avtoken associated with dynamic actor value or it did not have the expected type");
        skill->actorValue = kNoActorValue;
        return;
    }
    LOG(LogLevel::Debug, kFunction, "Found avtoken associated with dynamic actor value");
    skill->actorValue = id;
    auto* avToken = static_cast<ActorValueToken*>(token);
    if (static_cast<int32_t>(avToken->group) != static_cast<int32_t>(ActorValueToken::kSkillGroup)) {
        avToken->group = ActorValueToken::kSkillGroup;
        LOG(LogLevel::Debug, kFunction, "Auto-correcting avgroup to skill.");
    }
}

}  // namespace

namespace TESSkillEx {

void AddToDataHandler(TESSkill* skill) {
    constexpr const char* kFunction = "ZEL::XSkills::TESSkillEx::AddToDataHandler";
    LOG(LogLevel::Debug, kFunction, "TESSkill::AddToDataHandler() for <%p>", skill);
    g_log->Indent();
    LOG(LogLevel::Debug, kFunction, "FormID=%p, EditorID=%s, Skill=%08X", AsPointer(skill->formID),
        skill->GetEditorID(), skill->actorValue);
    if (TESForm::IsBuiltinFormID(skill->formID)) {
        LOG(LogLevel::Debug, kFunction, "It's a builtin skill, SHOULD NOT HAPPEN!!");
        g_log->Outdent();
        return;
    }
    if (IsBuiltinSkill(skill->actorValue)) {
        skill->actorValue = kNoActorValue;
        LOG(LogLevel::Debug, kFunction, "Duplicated from builtin skill (most likely)");
    }
    LOG(LogLevel::Debug, kFunction, "Added");
    g_log->Outdent();
    ExtraSkillList().Append(skill);
}

bool LinkFormEx(TESSkill* skill) {
    constexpr const char* kFunction = "ZEL::XSkills::TESSkillEx::LinkFormEx";
    LOG(LogLevel::Debug, kFunction, "TESSkill::LinkFormEx() for <%p> w/ skill %08X", skill, skill->actorValue);
    g_log->Indent();
    LOG(LogLevel::Debug, kFunction, "FormID=%p, EditorID=%s", AsPointer(skill->formID), skill->GetEditorID());
    ModFile* file = skill->GetFile();
    const bool builtin = TESForm::IsBuiltinFormID(skill->formID);
    auto refuse = [&](const char* why) {
        LOG(LogLevel::Debug, kFunction, "%s", why);
        g_log->Outdent();
        return false;
    };

    if (!builtin && IsBuiltinSkill(skill->actorValue)) {
        LOG(LogLevel::Debug, kFunction, "Auto-correcting builtin actorvalue for non-builtin skill.");
        skill->actorValue = kNoActorValue;
    }
    // A built-in form's cells are the player's, at its actor value's index: one
    // whose value is not a built-in skill's is left as it is.
    if (builtin && !IsBuiltinSkill(skill->actorValue)) return refuse("Invalid actor value");
    if (skill->actorValue != kNoActorValue && skill->actorValue >= kFirstDynamicActorValue)
        ResolveDynamicActorValue(skill, file);
    // An extra skill under a host actor value or another skill's code would be
    // found in the wrong skill's place.
    if (!builtin && skill->actorValue < kFirstDynamicActorValue) skill->actorValue = kNoActorValue;
    const uint32_t actorValue = skill->actorValue;
    if (actorValue == kNoActorValue) return refuse("Invalid actor value");

    auto used = SkillFormMap().find(actorValue);
    if (used != SkillFormMap().end()) {
        LOG(LogLevel::Debug, kFunction, "Actor value '%s' (%08X) is already used by %08X",
            ActorValue::GetName(actorValue), actorValue, used->second->formID);
        g_log->Outdent();
        return false;
    }

    ExtraSkill* extra = nullptr;
    if (builtin) {
        extra = new ExtraSkill(skill, actorValue, static_cast<uint8_t>(actorValue - ActorValueCode::FirstSkill));
    } else {
        const uint8_t code = AllocShortCode(actorValue);
        extra = new ExtraSkill(skill, actorValue, code);
        if (code == kNoShortCode) {
            delete extra;
            return refuse("No more room for ");
        }
        extra->GiveOwnCells();
    }
    ExtraSkillMap()[actorValue] = extra;
    SkillFormMap()[actorValue] = skill;
    if (!builtin) skill->actorValue = extra->shortCode;
    if (TESSkillEx::GetRefRecordList(skill, false)) TESSkillEx::ApplyRefRecords(skill, file);
    LOG(LogLevel::Debug, kFunction, "Linked");
    g_log->Outdent();
    return true;
}

}  // namespace TESSkillEx

namespace Hooks {

bool AddFormToDataHandler(TESForm* form) {
    if (!form || form->typeID != FormType::Skill) return false;
    TESSkillEx::AddToDataHandler(static_cast<TESSkill*>(form));
    return true;
}

void DataHandler_PostLink() {
    constexpr const char* kFunction = "ZEL::XSkills::Hooks::DataHandler_PostLink";
    LOG(LogLevel::Message, kFunction, "DataHandler::PostLink");
    LOG(LogLevel::Message, kFunction, "Linking vanilla skills ...");
    DataHandler* handler = DataHandler::GetSingleton();
    for (uint32_t i = 0; i < ActorValueCode::SkillCount; ++i) TESSkillEx::LinkFormEx(handler->SkillForm(i));
    LOG(LogLevel::Message, kFunction, "Linking extended skills ...");
    for (TESSkill* skill : ExtraSkillList()) TESSkillEx::LinkFormEx(skill);
    Linked() = true;
}

void DataHandler_PostReload() {
    constexpr const char* kFunction = "ZEL::XSkills::Hooks::DataHandler_PostReload";
    LOG(LogLevel::Debug, kFunction, "Re-applying skills");
    g_log->Indent();
    for (TESSkill* skill : ExtraSkillList()) TESSkillEx::ApplyRefRecords(skill, skill->GetFile());
    g_log->Outdent();
}

void DataHandler_Clear() {
    LOG(LogLevel::Message, "ZEL::XSkills::Hooks::DataHandler_Clear", "DataHandler::Clear");
    for (auto& [actorValue, extra] : ExtraSkillMap()) delete extra;
    ExtraSkillMap().clear();
    SimpleList<TESSkill*>& list = ExtraSkillList();
    while (!list.Empty()) {
        TESSkill* skill = list.first.item;
        list.Remove(skill);
        if (!TESForm::IsBuiltinFormID(skill->formID)) skill->VirtualSlot4(1);
    }
    SkillFormMap().clear();
    TESSkillEx::ClearRefRecords();
    ResetShortCodeTable();
    Linked() = false;
}

}  // namespace Hooks

}  // namespace ZEL::XSkills
