/*
 * Forwards actor-value name lookups and key conversions directly to the host's functions.
 */
#include "model/ActorValue.h"

#include "host/GameAddresses.h"

namespace ActorValue {
const char* GetName(uint32_t actorValue) { return Host::ActorValue::GetName(actorValue); }
uint32_t Convert(uint32_t kind, uint32_t actorValue) { return Host::ActorValue::Convert(kind, actorValue); }
}  // namespace ActorValue
