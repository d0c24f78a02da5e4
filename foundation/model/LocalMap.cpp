/*
 * Asks the host how far a local-map position shows as seen.
 */
#include "model/LocalMap.h"

#include "host/GameAddresses.h"

uint32_t LocalMap::GetSeenState(const float* position) { return Host::LocalMap::GetSeenState(position); }
