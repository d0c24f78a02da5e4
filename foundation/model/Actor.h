#pragma once
// The host's actor: its skills as the host rates them.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/Reference.h"

struct Actor : Reference {
    struct Vtable : Reference::Vtable {
        void* slot101;
        // 102 (+0x198): asked with 0 before the host switches menus; true refuses.
        bool(__thiscall* refusesMenuSwitch)(Actor* self, uint32_t zero);
        void* slot103[58];
        int32_t(__thiscall* getActorValue)(Actor* self, uint32_t actorValue);  // 161 (+0x284)
    };
    const Vtable* Slots() const { return static_cast<const Vtable*>(vtable); }

    int32_t GetSkillMasteryLevel(uint32_t actorValue);
    // A value the stats menu shows for the skill, read unsigned.
    uint32_t QuerySkillValue(uint32_t actorValue);
    // Virtual slot at +0x284: the actor's current value of an actor value.
    int32_t GetActorValue(uint32_t actorValue);
    // Virtual slot at +0x198 with 0: the actor refuses a switch of menus.
    bool RefusesMenuSwitch() { return Slots()->refusesMenuSwitch(this, 0); }
};
// The actor adds no field the program reads: the player's follow at +0x44.
static_assert(sizeof(Actor) == 0x44);
HOST_OFFSET(Actor::Vtable, refusesMenuSwitch, 0x198)
HOST_OFFSET(Actor::Vtable, getActorValue, 0x284)
static_assert(sizeof(Actor::Vtable) == 162 * 4);
