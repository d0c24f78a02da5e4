/*
 * Passes the level, specialization match and major-skill flag straight to the host's experience
 * table.
 */
#include "model/SkillExperience.h"

#include "host/GameAddresses.h"

namespace SkillExperience {
float GetRequired(int32_t level, bool match, bool major) {
    return Host::SkillExperience::GetRequired(level, match, major);
}
}  // namespace SkillExperience
