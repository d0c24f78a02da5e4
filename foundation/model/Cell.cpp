/*
 * Forwards cell queries to the host, passing 1 as the final argument of the local-map call.
 */
#include "model/Cell.h"

#include "host/GameAddresses.h"

void Cell::GetLocalMapPosition(const float* position, float* out) {
    Host::Cell::GetLocalMapPosition(this, position, out, 1);
}

bool Cell::AllowsWorldMap() { return Host::Cell::AllowsWorldMap(this); }
