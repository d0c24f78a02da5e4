#pragma once
// The host's actor: its skills as the host rates them.
#include <cstdint>

#include "model/Reference.h"

struct Actor : Reference {
    int32_t GetSkillMasteryLevel(uint32_t actorValue);
    // A value the stats menu shows for the skill, read unsigned.
    uint32_t QuerySkillValue(uint32_t actorValue);
    // Virtual slot at +0x284: the actor's current value of an actor value.
    int32_t GetActorValue(uint32_t actorValue);
};
