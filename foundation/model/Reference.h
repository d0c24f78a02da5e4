#pragma once
// The host's placed reference: where it stands, its cell, its world space and,
// for a door, where it leads.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/TESForm.h"

struct Cell;
struct Worldspace;
struct Reference;

// A door's teleport record.
struct DoorTeleport {
    Reference* linkedDoor;  // +0x00
};
static_assert(offsetof(DoorTeleport, linkedDoor) == 0x00);

struct Reference : TESForm {
    struct Vtable : TESForm::Vtable {
        void* slot55[38];
        const float*(__thiscall* getPathPosition)(Reference* self);  // 93 (+0x174)
        void* slot94[6];
        bool(__thiscall* isActor)(Reference* self);  // 100 (+0x190)
    };
    const Vtable* Slots() const { return static_cast<const Vtable*>(vtable); }

    // The door's teleport record, or null.
    DoorTeleport* GetDoorTeleport();
    // Null when the reference is not in a world space.
    Worldspace* GetWorldspace();
    // Virtual slot at +0x174: the position a path search from the reference starts at.
    const float* GetPathPosition();
    // Virtual slot at +0x190: the reference is an actor.
    bool IsActor();

    uint8_t pad10[0x0C];
    TESForm* baseForm;  // +0x1C what the reference places
    uint8_t pad20[0x0C];
    float position[3];  // +0x2C
    uint8_t pad38[0x08];
    Cell* parentCell;   // +0x40
};
HOST_OFFSET(Reference, baseForm, 0x1C)
HOST_OFFSET(Reference, position, 0x2C)
HOST_OFFSET(Reference, parentCell, 0x40)
// No host size of a reference is known: 0x44 is the program's choice, the size
// the derived layouts assume (the player's fields from +0x44 on), asserted so
// that a field added to the base shows at once.
static_assert(sizeof(Reference) == 0x44);
HOST_OFFSET(Reference::Vtable, getPathPosition, 0x174)
HOST_OFFSET(Reference::Vtable, isActor, 0x190)
static_assert(sizeof(Reference::Vtable) == 101 * 4);
