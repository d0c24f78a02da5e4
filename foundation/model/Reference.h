#pragma once
// The host's placed reference: where it stands, its cell, its world space and,
// for a door, where it leads.
#include <cstddef>
#include <cstdint>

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
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // g++ lays the fields after the base's
static_assert(offsetof(Reference, baseForm) == 0x1C);
static_assert(offsetof(Reference, position) == 0x2C);
static_assert(offsetof(Reference, parentCell) == 0x40);
#pragma GCC diagnostic pop
