#pragma once
// The progress of every skill through its ExtraSkill's cells, where the host's
// own progress code reads and writes the player's arrays. Until the cells are
// reached, every read gives the value a skill without cells has (0.0 current,
// 1.0 required, 0.0 progress) and every write does nothing.
#include <cstdint>

namespace ZEL::XSkills::Progress {
float GetCurrentExp(uint32_t value);
void SetCurrentExp(uint32_t value, float exp);
float GetRequiredExp(uint32_t value);
void SetRequiredExp(uint32_t value, float exp);
float GetSkillProgress(uint32_t value);
void IncrementAdvances(uint32_t value);
void ResetAllCurrentExp();
void ResetAllAdvances();
// In the host's per-skill loops; keeps ESI, EDI, EBX and EBP as compiled code does.
void __cdecl UpdateAllSkills();
}  // namespace ZEL::XSkills::Progress
