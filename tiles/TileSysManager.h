#pragma once
// The tile behaviour systems' entry points that the XML dialect and the tile
// hooks call. Until the systems exist they record their calls in the log (debug).
#include <cstdint>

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
// Every hooked menu event passes here first (params: the slot's arguments, null
// for open, close and reload); true makes the hook skip the host's own handler.
// No system takes events yet: false, and nothing logged, since it runs per event.
bool HandleEvent(Menus::MenuEventType event, Menus::MenuInfo* info, const uint32_t* params);
}  // namespace ZEL::TileSysManager
