/*
 * Forwards the door and world-space queries to host functions, and reads the path position and the
 * actor check from the reference's virtual slots.
 */
#include "model/Reference.h"

#include "host/GameAddresses.h"

DoorTeleport* Reference::GetDoorTeleport() { return Host::Reference::GetDoorTeleport(this); }

Worldspace* Reference::GetWorldspace() { return Host::Reference::GetWorldspace(this); }

const float* Reference::GetPathPosition() { return Slots()->getPathPosition(this); }

bool Reference::IsActor() { return Slots()->isActor(this); }
