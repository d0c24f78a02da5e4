#pragma once
// The skill forms' editor IDs, which the game keeps none of: the getter and
// setter put into the skill forms' virtual table when bUseEditorIDs is on. Until
// the IDs are kept, the getter answers "" and the setter keeps nothing.
struct TESSkill;

namespace ZEL::XSkills::TESSkillEx {
const char* __thiscall GetEditorIDEx(TESSkill* skill);
bool __thiscall SetEditorIDEx(TESSkill* skill, const char* editorID);
}  // namespace ZEL::XSkills::TESSkillEx
