#include "ExtraSkills.h"

#include "ExtraSkill.h"
#include "Ovarix.h"
#include "ShortCodes.h"
#include "XSkillSettings.h"
#include "host/GameDataConstants.h"
#include "model/ActorValue.h"
#include "model/DataHandler.h"
#include "model/TESSkill.h"

namespace ZEL::XSkills {
namespace {

// The list's nodes go back to the host heap when the module unloads.
struct ExtraSkillListHolder {
    SimpleList<TESSkill*> list{};
    ~ExtraSkillListHolder() { list.RemoveAll(); }
};

ExtraSkillListHolder g_extraSkillList;
std::map<uint32_t, ExtraSkill*> g_extraSkills;
std::map<uint32_t, TESSkill*> g_skillForms;
bool g_linked = false;

}  // namespace

std::map<uint32_t, ExtraSkill*>& ExtraSkillMap() { return g_extraSkills; }
std::map<uint32_t, TESSkill*>& SkillFormMap() { return g_skillForms; }
SimpleList<TESSkill*>& ExtraSkillList() { return g_extraSkillList.list; }
bool& Linked() { return g_linked; }

bool ResolveSkillActorValue(uint32_t* value) {
    if (*value >= kFirstDynamicCode && *value <= kLastDynamicCode && ShortCodeTable()[*value] != kNoActorValue)
        *value = ShortCodeTable()[*value];
    if (IsBuiltinSkill(*value)) return true;
    if (*value == kNoActorValue) return false;
    return g_skillForms.count(*value) != 0;
}

bool ActorValueToShortCodeInPlace(uint32_t* value) {
    if (IsBuiltinSkill(*value)) return true;
    if (!ResolveSkillActorValue(value)) return false;
    *value = ActorValueToShortCode(*value, true);
    return true;
}

ExtraSkill* GetExtraSkill(uint32_t value) {
    if (!ResolveSkillActorValue(&value)) return nullptr;
    auto found = g_extraSkills.find(value);
    return found == g_extraSkills.end() ? nullptr : found->second;
}

TESSkill* GetSkillForm(uint32_t value) {
    if (Settings::bEnabled.GetBool() && Ovarix::IsInstalled()) {
        if (!ResolveSkillActorValue(&value)) return nullptr;
        auto found = g_skillForms.find(value);
        return found == g_skillForms.end() ? nullptr : found->second;
    }
    const uint32_t key = ActorValue::Convert(ActorValueCode::SkillKeyKind, value);
    return DataHandler::GetSingleton()->GetSkill(key);
}

bool GetAllSkills(ArrayElementVector& out) {
    for (uint32_t value = ActorValueCode::FirstSkill; value <= ActorValueCode::LastSkill; ++value)
        out.emplace_back(static_cast<double>(value));
    for (const auto& [actorValue, skill] : g_extraSkills)
        if (skill && skill->form && !TESForm::IsBuiltinFormID(skill->form->formID))
            out.emplace_back(static_cast<double>(skill->shortCode));
    return true;
}

}  // namespace ZEL::XSkills
