#pragma once
// The life of the skills around the host's data handler: extra skill forms
// collected as the host adds them, every skill linked once the host has linked
// its forms, the ref records applied again after a reload, and everything gone
// when the host clears its data.
#include <cstdint>

struct TESForm;
struct TESSkill;

namespace ZEL::XSkills {

namespace TESSkillEx {
// A skill form the host adds while it loads plugin files (not a built-in one).
void AddToDataHandler(TESSkill* skill);
// Makes the skill's ExtraSkill: a built-in skill under its actor value, an extra
// skill under its token's form id with a dynamic code, which then stands in its
// actor-value field. False, with the reason logged, when it cannot be linked.
bool LinkFormEx(TESSkill* skill);
}  // namespace TESSkillEx

namespace Hooks {
// The host's add-form case of skill forms: true when the form was taken.
bool AddFormToDataHandler(TESForm* form);
void DataHandler_PostLink();
void DataHandler_PostReload();
void DataHandler_Clear();
}  // namespace Hooks

}  // namespace ZEL::XSkills
