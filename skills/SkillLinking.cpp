// The steps of adding and linking skill forms that the game's and the editor's
// variants share (GameSkillLinking.cpp, the editor's own).
#include "SkillLinking.h"

#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "SkillReferences.h"
#include "host/GameDataConstants.h"
#include "log/ModuleLog.h"
#include "model/ActorValueToken.h"
#include "model/DataHandler.h"
#include "model/ModFile.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills {
namespace {

constexpr const char* kLinkFunction = "ZEL::XSkills::TESSkillEx::LinkFormEx";
constexpr const char* kAddFunction = "ZEL::XSkills::TESSkillEx::AddToDataHandler";

void* AsPointer(uint32_t value) { return reinterpret_cast<void*>(static_cast<uintptr_t>(value)); }

// The field names the token of a dynamic actor value as the plugin file wrote it
// (an id relative to the skill's file); it becomes the token's loaded form id, or -1.
void ResolveDynamicActorValue(TESSkill* skill, ModFile* file) {
    uint32_t id = skill->actorValue;
    ModFile::ResolveFormID(&id, file);
    LOG(LogLevel::Debug, kLinkFunction, "Resolved %08X to %08X w/ file <%p>", skill->actorValue, id, file);
    TESForm* token = TESForm::LookupByID(id);
    if (!ActorValueToken::Is(token)) {
        LOG(LogLevel::Debug, kLinkFunction,
            "Could not find avtoken associated with dynamic actor value or it did not have the expected type");
        skill->actorValue = kNoActorValue;
        return;
    }
    LOG(LogLevel::Debug, kLinkFunction, "Found avtoken associated with dynamic actor value");
    skill->actorValue = id;
    auto* avToken = static_cast<ActorValueToken*>(token);
    if (static_cast<int32_t>(avToken->group) != static_cast<int32_t>(ActorValueToken::kSkillGroup)) {
        avToken->group = ActorValueToken::kSkillGroup;
        LOG(LogLevel::Debug, kLinkFunction, "Auto-correcting avgroup to skill.");
    }
}

}  // namespace

namespace TESSkillEx {

bool StartAddToDataHandler(TESSkill* skill) {
    LOG(LogLevel::Debug, kAddFunction, "TESSkill::AddToDataHandler() for <%p>", skill);
    g_log->Indent();
    LOG(LogLevel::Debug, kAddFunction, "FormID=%p, EditorID=%s, Skill=%08X", AsPointer(skill->formID),
        skill->GetEditorID(), skill->actorValue);
    if (TESForm::IsBuiltinFormID(skill->formID)) {
        LOG(LogLevel::Debug, kAddFunction, "It's a builtin skill, SHOULD NOT HAPPEN!!");
        g_log->Outdent();
        return false;
    }
    if (IsBuiltinSkill(skill->actorValue)) {
        skill->actorValue = kNoActorValue;
        LOG(LogLevel::Debug, kAddFunction, "Duplicated from builtin skill (most likely)");
    }
    return true;
}

void FinishAddToDataHandler(TESSkill* skill) {
    LOG(LogLevel::Debug, kAddFunction, "Added");
    g_log->Outdent();
    ExtraSkillList().Append(skill);
}

LinkStart StartLinkFormEx(TESSkill* skill) {
    LOG(LogLevel::Debug, kLinkFunction, "TESSkill::LinkFormEx() for <%p> w/ skill %08X", skill, skill->actorValue);
    g_log->Indent();
    LOG(LogLevel::Debug, kLinkFunction, "FormID=%p, EditorID=%s", AsPointer(skill->formID), skill->GetEditorID());
    LinkStart start{skill->GetFile(), TESForm::IsBuiltinFormID(skill->formID), kNoActorValue};

    if (!start.builtin && IsBuiltinSkill(skill->actorValue)) {
        LOG(LogLevel::Debug, kLinkFunction, "Auto-correcting builtin actorvalue for non-builtin skill.");
        skill->actorValue = kNoActorValue;
    }
    // A built-in form's cells are the player's, at its actor value's index: one
    // whose value is not a built-in skill's is left as it is.
    if (start.builtin && !IsBuiltinSkill(skill->actorValue)) {
        RefuseLink("Invalid actor value");
        return start;
    }
    if (skill->actorValue != kNoActorValue && skill->actorValue >= kFirstDynamicActorValue)
        ResolveDynamicActorValue(skill, start.file);
    // An extra skill under a host actor value or another skill's code would be
    // found in the wrong skill's place.
    if (!start.builtin && skill->actorValue < kFirstDynamicActorValue) skill->actorValue = kNoActorValue;
    if (skill->actorValue == kNoActorValue) {
        RefuseLink("Invalid actor value");
        return start;
    }
    start.actorValue = skill->actorValue;
    return start;
}

bool RefuseLink(const char* why) {
    LOG(LogLevel::Debug, kLinkFunction, "%s", why);
    g_log->Outdent();
    return false;
}

bool FinishLinkFormEx(TESSkill* skill, ModFile* file) {
    if (GetRefRecordList(skill, false)) ApplyRefRecords(skill, file);
    LOG(LogLevel::Debug, kLinkFunction, "Linked");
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

void LinkEverySkill() {
    constexpr const char* kFunction = "ZEL::XSkills::Hooks::DataHandler_PostLink";
    LOG(LogLevel::Message, kFunction, "DataHandler::PostLink");
    LOG(LogLevel::Message, kFunction, "Linking vanilla skills ...");
    DataHandler* handler = DataHandler::GetSingleton();
    for (uint32_t i = 0; i < ActorValueCode::SkillCount; ++i) TESSkillEx::LinkFormEx(handler->SkillForm(i));
    LOG(LogLevel::Message, kFunction, "Linking extended skills ...");
    for (TESSkill* skill : ExtraSkillList()) TESSkillEx::LinkFormEx(skill);
    Linked() = true;
}

}  // namespace Hooks

}  // namespace ZEL::XSkills
