#include "XSkillsInit.h"

namespace ZEL::XSkills {
// The conditions need the other actor-value plugin; until that is built the
// component stays out.
void Initialize() {}
}  // namespace ZEL::XSkills
