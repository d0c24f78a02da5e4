#pragma once
// Linked tiles: a tile of the program's own type, outside every menu's tree,
// whose values copy another tile's. Each menu type has a main link that follows
// the host's active tile, and under it named links that follow the active tile's
// ancestor just below the tile of that name; menu XML reads them as active() and
// active(name). The host reads a link as one of its tiles, so the layout and the
// slot order are the host's.
#include <cstddef>
#include <cstdint>

#include "host/HostConstants.h"
#include "host/HostLayout.h"
#include "model/Tile.h"

namespace ZEL {
class TileLink : public Tile {
public:
    // 68 bytes from the host heap with the link's table and no target; null when
    // the heap has none.
    static TileLink* Create();
    // The menu type's main link (name null or empty) or its child link of that
    // name (without regard to case), each made on first need. Null for a type
    // outside the menu types or when a new link could not be allocated.
    static TileLink* GetMenuLink(uint32_t menuType, const char* name);
    // Re-points the values of this link at the target's, and those of its child
    // links at the target's ancestor each follows; false when the target is the
    // one already followed.
    bool SetTarget(Tile* newTarget);
    // Called before the host stores its new active tile.
    static void OnActiveTileChanged(Tile* newActive);

    // The host's seven slots, in its order.
    static const Vtable kVtable;
    // The main links by menu type (First..Last); they live as long as the process.
    static TileLink* mainLinks[MenuType::Last - MenuType::First + 1];

    TileLink() { vtable = &kVtable; }

    Tile* target = nullptr;  // +0x40 followed, not owned; null: none
};
static_assert(sizeof(TileLink) == 68);
HOST_OFFSET(TileLink, target, 0x40)
}  // namespace ZEL
