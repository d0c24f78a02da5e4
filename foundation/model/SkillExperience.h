#pragma once
// The host's experience table of the skills.
#include <cstdint>

namespace SkillExperience {
// The experience that raises a skill from `level`: `match` when the player's
// class has the skill's specialization, `major` when it is one of the class's
// major skills.
float GetRequired(int32_t level, bool match, bool major);
}  // namespace SkillExperience
