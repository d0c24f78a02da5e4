/*
 * Thin calls into the host for an actor's skill ratings: two go through fixed host functions and
 * one through the actor's virtual slot.
 */
#include "model/Actor.h"

#include "host/GameAddresses.h"

int32_t Actor::GetSkillMasteryLevel(uint32_t actorValue) { return Host::Actor::GetSkillMasteryLevel(this, actorValue); }

uint32_t Actor::QuerySkillValue(uint32_t actorValue) { return Host::Actor::QuerySkillValue(this, actorValue); }

int32_t Actor::GetActorValue(uint32_t actorValue) { return Slots()->getActorValue(this, actorValue); }
