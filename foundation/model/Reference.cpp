#include "model/Reference.h"

#include "host/GameAddresses.h"

DoorTeleport* Reference::GetDoorTeleport() { return Host::Reference::GetDoorTeleport(this); }

Worldspace* Reference::GetWorldspace() { return Host::Reference::GetWorldspace(this); }

const float* Reference::GetPathPosition() {
    using Slot = const float*(__thiscall*)(Reference*);
    return reinterpret_cast<Slot>(vtable[0x174 / 4])(this);
}

bool Reference::IsActor() {
    using Slot = bool(__thiscall*)(Reference*);
    return reinterpret_cast<Slot>(vtable[0x190 / 4])(this);
}
