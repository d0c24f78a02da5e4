/*
 * Forwards a skill level's mastery rank, and a rank's display text, to the host's functions
 * unchanged.
 */
#include "model/SkillMastery.h"

#include "host/GameAddresses.h"

namespace SkillMastery {
int32_t GetRank(int32_t skillLevel) { return Host::SkillMastery::GetRank(skillLevel); }
const char* GetRankName(int32_t rank) { return Host::SkillMastery::GetRankName(rank); }
}  // namespace SkillMastery
