#pragma once
// The way a component finds a skill's form without naming the extra skills: by
// default the host's own lookup, which the composition root replaces with the
// extra skills' (that falls back to the host's while the extra skills are off).
#include <cstdint>

class TESSkill;

namespace PluginCore::Ports {
using SkillFormLookup = TESSkill* (*)(uint32_t value);
// The host's lookup: the skill's key for the actor value, then the data handler's skill.
TESSkill* HostSkillForm(uint32_t value);
// Null gives the host's lookup back.
void SetSkillFormLookup(SkillFormLookup lookup);
TESSkill* SkillForm(uint32_t value);
}  // namespace PluginCore::Ports
