#pragma once
// The host's actor values: names and the keys other host lookups take.
#include <cstdint>

namespace ActorValue {
// The actor value's display name.
const char* GetName(uint32_t actorValue);
// With kind 2 (ActorValueCode::SkillKeyKind), the key DataHandler::GetSkill takes.
uint32_t Convert(uint32_t kind, uint32_t actorValue);
}  // namespace ActorValue
