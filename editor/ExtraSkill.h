#pragma once
// One skill the extra-skill component knows in the editor: the skill form (null
// for one made from a token alone), its actor value, its code and the books and
// NPCs that teach it. The editor keeps no progress: no cells, no flags.
#include "ExtraSkillBase.h"

namespace ZEL::XSkills {

class ExtraSkill : public ExtraSkillBase {
public:
    using ExtraSkillBase::ExtraSkillBase;
};
static_assert(sizeof(ExtraSkill) == sizeof(ExtraSkillBase));

}  // namespace ZEL::XSkills
