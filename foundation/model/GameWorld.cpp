/*
 * Reads the current world space through the host's global world pointer.
 */
#include "model/GameWorld.h"

#include "host/GameAddresses.h"

Worldspace* GameWorld::GetCurrentWorldspace() {
    GameWorld* world = *Host::GameWorld::Instance;
    return world ? world->currentWorldspace : nullptr;
}
