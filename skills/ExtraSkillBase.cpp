/*
 * Stores a skill's form, actor value and short code, and keeps its list of teaching forms free of
 * duplicates and of forms with flag bit 0x4000, logging each add and remove at Debug level.
 */
#include "ExtraSkillBase.h"

#include "host/GameDataConstants.h"
#include "log/ModuleLog.h"
#include "model/TESForm.h"

namespace ZEL::XSkills {

ExtraSkillBase::ExtraSkillBase(TESSkill* skillForm, uint32_t value, uint8_t code)
    : form(skillForm), actorValue(value), shortCode(code), references() {}

ExtraSkillBase::~ExtraSkillBase() { references.RemoveAll(); }

bool ExtraSkillBase::AddFormReference(TESForm* reference) {
    constexpr const char* kFunction = "ZEL::XSkills::ExtraSkill::AddFormReference";
    // Flagged forms are refused before any logging, while a null form passes here and is refused
    // after the first log line.
    if (reference && (reference->flags & FormFlag::Bit4000)) return false;
    LOG(LogLevel::Debug, kFunction, "ExtraSkill::AddFormReference() for %p w/ %d", this, shortCode);
    if (!reference || references.Contains(reference)) return false;
    LOG(LogLevel::Debug, kFunction, "\tAdd form reference %08X w/ formID %08X and editorId %s",
        reinterpret_cast<uint32_t>(reference), reference->formID, reference->GetEditorID());
    // New references go to the front, so the list holds them newest first.
    references.PushFront(reference);
    return true;
}

bool ExtraSkillBase::RemoveFormReference(TESForm* reference) {
    constexpr const char* kFunction = "ZEL::XSkills::ExtraSkill::RemoveFormReference";
    LOG(LogLevel::Debug, kFunction, "ExtraSkill::RemoveFormReference() for %p w/ %d", this, shortCode);
    // The Contains check guards Remove, so removing an absent form returns false and leaves the
    // list alone.
    if (!reference || references.Empty() || !references.Contains(reference)) return false;
    LOG(LogLevel::Debug, kFunction, "\tRemove form reference %08X w/ formID %08X and editorId %s",
        reinterpret_cast<uint32_t>(reference), reference->formID, reference->GetEditorID());
    references.Remove(reference);
    return true;
}

}  // namespace ZEL::XSkills
