/*
 * Each method passes this world space to the matching host function.
 */
#include "model/Worldspace.h"

#include "host/GameAddresses.h"

WorldMapData* Worldspace::GetMapData() { return Host::Worldspace::GetMapData(this); }

const char* Worldspace::GetMapImagePath() { return Host::Worldspace::GetMapImagePath(this); }
