#include "EditorXSkills.h"

namespace ZEL::XSkills {
// The editor side needs the other actor-value plugin; until that is built it
// stays out.
void Initialize() {}
}  // namespace ZEL::XSkills
