// The game's lookups of skills by value: an actor value counts as a skill when a
// skill form is linked under it; the skill forms by value, all skills as an
// array, and a skill form's name.
#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "Ovarix.h"
#include "ShortCodes.h"
#include "SkillReferences.h"
#include "XSkillSettings.h"
#include "host/GameDataConstants.h"
#include "model/ActorValue.h"
#include "model/TESSkill.h"
#include "ports/SkillForms.h"

namespace ZEL::XSkills {
namespace {
std::map<uint32_t, TESSkill*> g_skillForms;
}  // namespace

std::map<uint32_t, TESSkill*>& SkillFormMap() { return g_skillForms; }

bool ResolveSkillActorValue(uint32_t* value) {
    if (*value >= kFirstDynamicCode && *value <= kLastDynamicCode && ShortCodeTable()[*value] != kNoActorValue)
        *value = ShortCodeTable()[*value];
    if (IsBuiltinSkill(*value)) return true;
    if (*value == kNoActorValue) return false;
    return g_skillForms.count(*value) != 0;
}

// One actor value, one linked skill: a second form on it is never linked.
std::vector<ExtraSkill*> ExtraSkillsOn(uint32_t value) {
    ExtraSkill* skill = GetExtraSkill(value);
    return skill ? std::vector<ExtraSkill*>{skill} : std::vector<ExtraSkill*>{};
}

TESSkill* GetSkillForm(uint32_t value) {
    if (Settings::bEnabled.GetBool() && Ovarix::IsInstalled()) {
        if (!ResolveSkillActorValue(&value)) return nullptr;
        auto found = g_skillForms.find(value);
        return found == g_skillForms.end() ? nullptr : found->second;
    }
    return PluginCore::Ports::HostSkillForm(value);
}

bool GetAllSkills(ArrayElementVector& out) {
    for (uint32_t value = ActorValueCode::FirstSkill; value <= ActorValueCode::LastSkill; ++value)
        out.emplace_back(static_cast<double>(value));
    for (const auto& [actorValue, skill] : ExtraSkillMap())
        if (skill && skill->form && !TESForm::IsBuiltinFormID(skill->form->formID))
            out.emplace_back(static_cast<double>(skill->shortCode));
    return true;
}

const char* __thiscall TESSkillEx::GetSkillName(TESSkill* skill) {
    const uint32_t field = skill->actorValue;
    if (field == kNoActorValue) return "<NONE>";
    if (!IsValidSkill(field)) return "<INVALID>";
    return ActorValue::GetName(field);
}

}  // namespace ZEL::XSkills
