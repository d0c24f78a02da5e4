/*
 * Forwards each record operation to the host; the pause check reads the host's byte directly.
 */
#include "model/TileAction.h"

#include "host/GameAddresses.h"

void TileAction::Destroy() { Host::TileAction::Destroy(this); }

bool TileAction::IsHostPaused() { return *Host::TileAction::PausedByte != 0; }

void TileAction::Unregister(TileAction* action) { Host::TileAction::Unregister(action); }
