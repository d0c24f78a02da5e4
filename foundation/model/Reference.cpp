#include "model/Reference.h"

#include "host/GameAddresses.h"

DoorTeleport* Reference::GetDoorTeleport() { return Host::Reference::GetDoorTeleport(this); }

Worldspace* Reference::GetWorldspace() { return Host::Reference::GetWorldspace(this); }
