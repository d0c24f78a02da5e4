#include "XSkillSerialization.h"

namespace ZEL::XSkills::Serialization {
void __cdecl SaveCallback(void*) {}
void __cdecl LoadCallback(void*) {}
void __cdecl NewGameCallback(void*) {}
}  // namespace ZEL::XSkills::Serialization
