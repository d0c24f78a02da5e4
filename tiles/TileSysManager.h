#pragma once
// The tile behaviour systems' manager: the systems made from entity values in
// menu files, the requests waiting for the end of a template's application, the
// menu events that drive them, and the tiles that take them when they die.
#include <cstdint>
#include <vector>

#include "TileSystems.h"

class Tile;

namespace ZEL::Menus {
enum MenuEventType : uint32_t;
struct MenuInfo;
}  // namespace ZEL::Menus

namespace ZEL::TileSysManager {
// A system of the kind (1..6) for the tile; true when made.
bool CreateSys(Tile* tile, uint32_t kind);
// A request: the kind for every tile whose trait 4008 reads this trait.
bool AddValueSys(Tile* tile, uint32_t kind, uint32_t trait);
// Turns the pending requests into systems, once a template's values are applied.
void ProcessPendingSystems();
// Drops every system and request of a dying tile.
void RemoveTile(Tile* tile);
void RemoveSystemsForTile(Tile* tile, std::vector<TileSys*>& systems);
// Every hooked menu event passes here first (params: the slot's arguments, null
// for open, close and reload); true makes the hook skip the host's own handler.
bool HandleEvent(Menus::MenuEventType event, Menus::MenuInfo* info, const uint32_t* params);

// The working systems and the pending requests, in creation order.
std::vector<TileSys*>& Systems();
std::vector<TileSys*>& Pending();
}  // namespace ZEL::TileSysManager
