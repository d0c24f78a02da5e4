#pragma once
// Linked tiles: one per menu type, whose values follow the host's active tile.
// Until the linked tile comes, the entry points only record their calls (debug).
#include <cstdint>

class Tile;

namespace ZEL {
class TileLink {
public:
    // The menu type's main link (name null or empty) or its child link of that name.
    static Tile* GetMenuLink(uint32_t menuType, const char* name);
    // Called before the host stores its new active tile.
    static void OnActiveTileChanged(Tile* newActive);
};
}  // namespace ZEL
