#include "SkillEditorIDs.h"

namespace ZEL::XSkills::TESSkillEx {
const char* __thiscall GetEditorIDEx(TESSkill*) { return ""; }
bool __thiscall SetEditorIDEx(TESSkill*, const char*) { return true; }
}  // namespace ZEL::XSkills::TESSkillEx
