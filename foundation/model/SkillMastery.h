#pragma once
// The host's skill mastery ranks (novice and up) and their display texts.
#include <cstdint>

namespace SkillMastery {
int32_t GetRank(int32_t skillLevel);
const char* GetRankName(int32_t rank);
}  // namespace SkillMastery
