#include "SkillProgress.h"

namespace ZEL::XSkills::Progress {
float GetCurrentExp(uint32_t) { return 0.0f; }
void SetCurrentExp(uint32_t, float) {}
float GetRequiredExp(uint32_t) { return 1.0f; }
void SetRequiredExp(uint32_t, float) {}
float GetSkillProgress(uint32_t) { return 0.0f; }
void IncrementAdvances(uint32_t) {}
void ResetAllCurrentExp() {}
void ResetAllAdvances() {}
void __cdecl UpdateAllSkills() {}
}  // namespace ZEL::XSkills::Progress
